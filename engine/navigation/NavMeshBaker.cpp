/*
 * Turns static scene colliders into a Detour navigation mesh with a query object and a crowd.
 * Collected triangles pass through the Recast stages, which voxelise, filter, erode and trace them
 * into polygons; area ids are then translated back and packed into Detour data. Every stage needs
 * the result of the one before, so the first failure is logged and ends the bake with an empty
 * optional. Recast's intermediate results live only for the length of one bake.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Collider.h"

namespace engine::detail {
namespace {
constexpr int kMaxGridCells = 1600;  // per side; larger scenes get coarser cells

// Keeps Recast's last error, so a failed stage can say why.
class BakeContext : public rcContext {
public:
    // Passing true switches logging on; without it doLog would not be called and lastError would
    // stay empty.
    BakeContext() : rcContext(true) {}
    std::string lastError;

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        // A later error replaces an earlier one. The clamp stops a negative length from turning
        // into a huge size_t.
        if (category == RC_LOG_ERROR) lastError.assign(message, static_cast<size_t>(std::max(length, 0)));
    }
};

// Logs the failed stage and returns false, so each stage reads `if (!ok) return Failed(...)`.
bool Failed(const BakeContext& ctx, const char* stage, std::string_view reason = {}) {
    // An explicit reason wins over Recast's last error. Detour does not report through this
    // context, so its failures pass their own reason.
    const std::string_view why = !reason.empty() ? reason : std::string_view(ctx.lastError);
    Debug::LogErrorFormat("The navigation bake failed at the {} stage: {}", stage,
                          why.empty() ? std::string_view("no reason given") : why);
    return false;
}

// The input triangles of every active navigation source, with the area of each.
struct BakeInput {
    // Flat x, y, z triples, the layout Recast reads. triangles holds three vertex indices per
    // triangle and sourceAreas one entry per triangle, so the lists must grow together.
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<int> sourceAreas;

    void Collect() {
        std::vector<Vector3> verts;
        std::vector<int> indices;
        for (NavMeshSource* source : FindObjectsOfType<NavMeshSource>()) {
            if (!source->enabled()) continue;
            for (Collider* c : source->GetComponentsInChildren<Collider>()) {
                // Triggers do not block movement, and a collider that can move would leave its old
                // shape baked into the mesh.
                if (!c->isActiveAndEnabled() || c->isTrigger || !c->isStatic()) continue;
                // The growth of the index list tells how many triangles this collider added: 36
                // new indices mean 12 copies of the source's area.
                const size_t before = indices.size();
                c->AppendWorldTriangles(verts, indices);
                sourceAreas.insert(sourceAreas.end(), (indices.size() - before) / 3, source->area);
            }
        }
        vertices.reserve(verts.size() * 3);
        for (const Vector3& v : verts) vertices.insert(vertices.end(), {v.x, v.y, v.z});
        triangles = std::move(indices);
    }
};

// Recast's intermediate results, freed however the bake ends.
struct Intermediates {
    // Null until its stage allocates it. Recast's free functions accept null, so a bake that stops
    // halfway releases just what it has.
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    Intermediates() = default;
    // A copy would free the same pointers twice.
    Intermediates(const Intermediates&) = delete;
    Intermediates& operator=(const Intermediates&) = delete;
    ~Intermediates() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

rcConfig Configure(const NavMeshBuildSettings& s, const BakeInput& input) {
    rcConfig cfg{};
    // Reads the first vertex unconditionally, so the input must not be empty; Bake checks that
    // before calling.
    rcCalcBounds(input.vertices.data(), static_cast<int>(input.vertices.size() / 3), cfg.bmin, cfg.bmax);
    // The floor keeps the derived cell size above zero.
    const float radius = std::max(s.agentRadius, 0.05f);
    // Without an explicit voxel size, three cells span the agent's radius.
    float cs = s.voxelSize > 0.f ? s.voxelSize : radius / 3.f;
    const float span = std::max(cfg.bmax[0] - cfg.bmin[0], cfg.bmax[2] - cfg.bmin[2]);
    // Caps the grid on its longer horizontal side: a span of 800 needs cells of at least 800 /
    // 1600 = 0.5, whatever size was asked for.
    cs = std::max(cs, span / kMaxGridCells);
    cfg.cs = cs;
    cfg.ch = cs * 0.5f;
    cfg.walkableSlopeAngle = std::clamp(s.agentSlope, 0.f, 89.f);
    // Height and radius round up and climb rounds down, so voxels never grant the agent more room
    // or a higher step than set. With cs = 0.25 and ch = 0.125, height 2 becomes 16 cells, climb
    // 0.4 becomes 3 and radius 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(std::max(s.agentHeight, cfg.ch) / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(std::max(s.agentClimb, 0.f) / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(radius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are counted in cells, hence the division by a cell's area: 2 square units at cs
    // = 0.25 are 32 cells.
    cfg.minRegionArea = static_cast<int>(std::max(s.minRegionArea, 0.f) / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.f / (cfg.cs * cfg.cs));
    // Detour accepts at most 6 vertices per polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;
    // Comes last because it needs the final bounds and cell size.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Recast's stages, from triangles to a polygon mesh with its detail.
bool BuildPolyMesh(BakeContext& ctx, const rcConfig& cfg, const BakeInput& input, Intermediates& r) {
    const int nverts = static_cast<int>(input.vertices.size() / 3);
    const int ntris = static_cast<int>(input.triangles.size() / 3);
    // Each result is stored in r before it is built, so the destructor frees it even when the
    // build fails.
    r.hf = rcAllocHeightfield();
    if (!r.hf || !rcCreateHeightfield(&ctx, *r.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Failed(ctx, "heightfield");
    // Starts as all zero, Recast's null area; the marking below changes only triangles within the
    // slope limit, so steep ones stay unwalkable.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, input.vertices.data(), nverts,
                            input.triangles.data(), ntris, areas.data());
    // Recast area ids are our area + 1 (0 is "not walkable" there); "Not Walkable" sources still block.
    for (size_t i = 0; i < areas.size(); ++i) {
        const int area = input.sourceAreas[i];
        // Area 0 becomes 1 and area 2 becomes 3. Limiting areas to 0..15 lets each one own a bit
        // in the 16-bit polygon flags that Bake sets.
        areas[i] = areas[i] == RC_WALKABLE_AREA && area != 1 && area >= 0 && area < 16
                       ? static_cast<unsigned char>(area + 1)
                       : RC_NULL_AREA;
    }
    if (!rcRasterizeTriangles(&ctx, input.vertices.data(), nverts, input.triangles.data(), areas.data(),
                              ntris, *r.hf, cfg.walkableClimb))
        return Failed(ctx, "rasterize");
    // This filter makes low steps walkable again, so it must run before the ledge filter, whose
    // verdicts it could otherwise undo.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.hf);

    r.chf = rcAllocCompactHeightfield();
    if (!r.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.hf, *r.chf))
        return Failed(ctx, "compact heightfield");
    // Shrinks the surface by the agent's radius, so the finished polygons show where its centre
    // may go. Passages too narrow for the agent disappear here.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.chf)) return Failed(ctx, "erode");
    // The region stage partitions by these distances, so they must be built first.
    if (!rcBuildDistanceField(&ctx, *r.chf)) return Failed(ctx, "distance field");
    // The 0 is the border size; a mesh made as a single tile has no neighbours to overlap.
    if (!rcBuildRegions(&ctx, *r.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Failed(ctx, "regions");
    r.cset = rcAllocContourSet();
    if (!r.cset || !rcBuildContours(&ctx, *r.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.cset))
        return Failed(ctx, "contours");
    r.pmesh = rcAllocPolyMesh();
    if (!r.pmesh || !rcBuildPolyMesh(&ctx, *r.cset, cfg.maxVertsPerPoly, *r.pmesh))
        return Failed(ctx, "polygon mesh");
    // Detour would refuse a mesh without polygons, or one with 0xffff or more vertices; testing
    // both here gives the log a useful reason.
    if (r.pmesh->npolys == 0)
        return Failed(ctx, "polygon mesh", "no walkable surface is left wide and tall enough for the agent");
    if (r.pmesh->nverts >= 0xffff)
        return Failed(ctx, "polygon mesh", "too many vertices; raise the voxel size");
    r.dmesh = rcAllocPolyMeshDetail();
    // Adds height detail sampled from the compact heightfield, so the flat polygons follow the
    // ground more closely.
    if (!r.dmesh || !rcBuildPolyMeshDetail(&ctx, *r.pmesh, *r.chf, cfg.detailSampleDist,
                                           cfg.detailSampleMaxError, *r.dmesh))
        return Failed(ctx, "detail mesh");
    return true;
}
}  // namespace

bool NavMeshBaker::HasSources() {
    const auto sources = FindObjectsOfType<NavMeshSource>();
    // Looks at the sources alone, not their colliders, so Bake can still fail for lack of
    // triangles after this returns true.
    return std::any_of(sources.begin(), sources.end(), [](const NavMeshSource* s) { return s->enabled(); });
}

std::optional<BakedNavMesh> NavMeshBaker::Bake(const NavMeshBuildSettings& s) {
    BakeContext ctx;
    BakeInput input;
    input.Collect();
    if (input.triangles.empty()) {
        Failed(ctx, "input", "no static solid collider under an enabled NavMeshSource");
        return std::nullopt;
    }
    const rcConfig cfg = Configure(s, input);
    Intermediates r;
    if (!BuildPolyMesh(ctx, cfg, input, r)) return std::nullopt;
    // Undoes the + 1 shift and gives each polygon the mask bit of its area: Recast area 3 becomes
    // area 2 with flag 4. This must precede dtCreateNavMeshData, which copies both arrays.
    for (int i = 0; i < r.pmesh->npolys; ++i) {
        const unsigned char area = r.pmesh->areas[i];
        r.pmesh->areas[i] = static_cast<unsigned char>(area > 0 ? area - 1 : 0);
        r.pmesh->flags[i] = static_cast<unsigned short>(1u << r.pmesh->areas[i]);
    }

    // Same floor as in Configure, so Detour's radius matches the one used for erosion.
    const float radius = std::max(s.agentRadius, 0.05f);
    dtNavMeshCreateParams params{};
    // These pointers are only borrowed from r. Detour copies what they refer to into one block, so
    // r may be freed afterwards.
    params.verts = r.pmesh->verts;
    params.vertCount = r.pmesh->nverts;
    params.polys = r.pmesh->polys;
    params.polyAreas = r.pmesh->areas;
    params.polyFlags = r.pmesh->flags;
    params.polyCount = r.pmesh->npolys;
    params.nvp = r.pmesh->nvp;
    params.detailMeshes = r.dmesh->meshes;
    params.detailVerts = r.dmesh->verts;
    params.detailVertsCount = r.dmesh->nverts;
    params.detailTris = r.dmesh->tris;
    params.detailTriCount = r.dmesh->ntris;
    // Detour takes these three in world units, while the config holds them in cells.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = radius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, r.pmesh->bmin);
    rcVcopy(params.bmax, r.pmesh->bmax);
    // Polygon vertices are stored as cell coordinates, so these must be the sizes the mesh was
    // built with.
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Failed(ctx, "navigation data", "Detour refused the polygon mesh");
        return std::nullopt;
    }

    BakedNavMesh baked;
    baked.mesh.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA makes a successfully loaded mesh the owner of data. If loading fails
    // nobody has taken it over, so it is freed by hand.
    if (!baked.mesh || dtStatusFailed(baked.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Failed(ctx, "navigation mesh", "Detour could not load the baked data");
        return std::nullopt;
    }
    baked.query.reset(dtAllocNavMeshQuery());
    // The query keeps a pointer to the mesh, which must outlive it; 4096 limits its search nodes.
    if (!baked.query || dtStatusFailed(baked.query->init(baked.mesh.get(), 4096))) {
        Failed(ctx, "mesh query", "Detour could not set up queries on the mesh");
        return std::nullopt;
    }
    // The largest agent radius the crowd is set up for: a baked radius of 0.75 gives 3, and
    // anything up to 0.5 gives 2.
    baked.crowdAgentRadius = std::max(radius * 4.f, 2.f);
    baked.crowd = MakeCrowd(*baked.mesh, baked.crowdAgentRadius, kFirstCrowdCapacity);
    if (!baked.crowd) {
        Failed(ctx, "crowd", "Detour could not set up the crowd");
        return std::nullopt;
    }
    baked.polygonCount = r.pmesh->npolys;
    return baked;
}

std::unique_ptr<dtCrowd, CrowdDeleter> NavMeshBaker::MakeCrowd(dtNavMesh& mesh, float agentRadius,
                                                               int capacity) {
    // Held by the smart pointer from the start, so a failed init frees it. The mesh is only
    // referenced and must outlive the crowd.
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(capacity, agentRadius, &mesh)) return nullptr;
    // At most 11, 22, 45 and 75 candidate velocities a frame; the highest is the crowd's own default.
    constexpr unsigned char kPatterns[kAvoidanceLevels][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 2, 5}};
    for (int level = 0; level < kAvoidanceLevels; ++level) {
        // Starts from a copy of the slot's current parameters, so only the sampling pattern
        // changes and the other weights keep their defaults.
        dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(level);
        avoidance.adaptiveDivs = kPatterns[level][0];
        avoidance.adaptiveRings = kPatterns[level][1];
        avoidance.adaptiveDepth = kPatterns[level][2];
        crowd->setObstacleAvoidanceParams(level, &avoidance);
    }
    // Filter 0 includes all 16 flag bits and excludes none, so it admits every polygon whatever
    // its area.
    dtQueryFilter* everyArea = crowd->getEditableFilter(0);
    everyArea->setIncludeFlags(0xffff);
    everyArea->setExcludeFlags(0);
    return crowd;
}

}  // namespace engine::detail
