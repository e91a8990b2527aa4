#pragma once

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <memory>
#include <optional>

#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine::detail {

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

constexpr int kMaxCrowdAgents = 512;
// The crowd starts this small and doubles when full: it walks every slot it has each frame.
constexpr int kFirstCrowdCapacity = 32;
// The crowd's avoidance settings: slot 0 is the lowest quality, one slot a level up to the highest.
constexpr int kAvoidanceLevels = 4;

// A baked mesh with its query and the crowd that walks on it.
struct BakedNavMesh {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    float crowdAgentRadius = 0.f;
    int polygonCount = 0;
};

// Bakes the navigation mesh from the static, solid colliders under every enabled NavMeshSource, through
// Recast's stages and then Detour's.
class NavMeshBaker {
public:
    // Whether any enabled source exists: a scene without one has nothing to bake and nothing to report.
    static bool HasSources();
    // Nothing when a stage fails; each failure is logged with the stage's name and Recast's own reason.
    static std::optional<BakedNavMesh> Bake(const NavMeshBuildSettings& settings);
    // An empty crowd on `mesh` with room for `capacity` agents; null when Detour cannot set it up.
    static std::unique_ptr<dtCrowd, CrowdDeleter> MakeCrowd(dtNavMesh& mesh, float agentRadius, int capacity);
};

}  // namespace engine::detail
