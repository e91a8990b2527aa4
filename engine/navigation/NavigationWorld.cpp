/*
 * Owns the baked mesh, its query and a Detour crowd, answers point queries on the mesh and walks
 * agents over it. Bake replaces all three and places the waiting agents; Clear drops them but
 * keeps the agents listed, so they can join the next mesh. An agent's crowdIndex ties it to a
 * crowd slot, and -1 means it has none. UpdateAgents works in three steps: agent settings go into
 * the crowd, the crowd moves, and the results come back to the transforms.
 */
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"

namespace engine {
namespace {
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;

void ToArray(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromArray(const float* a) { return {a[0], a[1], a[2]}; }

// Whether the crowd's velocity sampling can only come out at zero this frame, so it may be skipped: the
// agent steers along a path at zero speed, or it has no target and has come to rest. Other agents still
// avoid it and it is still pushed apart from those it touches.
bool HeldStill(const dtCrowdAgent& ag, float maxSpeed) {
    // Without a target the crowd leaves dvel as it was, so a velocity set through SetAgentVelocity
    // still counts as motion.
    if (ag.targetState == DT_CROWDAGENT_TARGET_NONE)
        return ag.desiredSpeed == 0.f && ag.dvel[0] == 0.f && ag.dvel[2] == 0.f;
    // A velocity target takes its speed from the requested velocity, not from maxSpeed, so a zero
    // limit proves nothing there.
    return maxSpeed == 0.f && ag.targetState != DT_CROWDAGENT_TARGET_VELOCITY;
}

void SetFilterMask(dtQueryFilter& filter, int areaMask) {
    // Detour polygon flags are 16 bits wide, so only the low half of the mask counts: -1 becomes
    // 0xffff and admits a polygon with any flag, 0 admits none.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
}
}  // namespace

struct NavigationWorld::Impl {
    // Members are destroyed in reverse order, so the crowd and the query go before the mesh they
    // point to.
    std::unique_ptr<dtNavMesh, detail::NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, detail::QueryDeleter> query;
    std::unique_ptr<dtCrowd, detail::CrowdDeleter> crowd;
    std::vector<NavMeshAgent*> agents;  // enabled agents, in the crowd or waiting for a mesh
    float crowdAgentRadius = 0.f;
    int polygonCount = 0;

    // Nearest polygon within a box around the point.
    dtPolyRef Nearest(Vector3 point, Vector3 halfExtents, int areaMask, Vector3& nearest) const {
        // No baked mesh, or a NaN or infinite coordinate, counts as nothing found, and `nearest`
        // is left untouched.
        if (!query || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return 0;
        dtQueryFilter filter;
        SetFilterMask(filter, areaMask);
        float center[3], extents[3], found[3];
        ToArray(point, center);
        ToArray(halfExtents, extents);
        dtPolyRef ref = 0;
        // An empty box is still a success for Detour, with a zero reference, so both are tested.
        if (dtStatusFailed(query->findNearestPoly(center, extents, &filter, &ref, found)) || !ref) return 0;
        nearest = FromArray(found);
        return ref;
    }

    // Built at placement and again on every update, so changed agent fields take effect. A stopped
    // agent gets zero speed but keeps its path.
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& a) const {
        dtCrowdAgentParams p{};
        p.radius = std::max(a.radius, 0.01f);
        p.height = std::max(a.height, 0.01f);
        p.maxAcceleration = std::max(a.acceleration, 0.f);
        p.maxSpeed = a.isStopped() ? 0.f : std::max(a.speed, 0.f);
        p.collisionQueryRange = p.radius * 12.f;
        p.pathOptimizationRange = p.radius * 30.f;
        p.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
        if (a.obstacleAvoidanceType != ObstacleAvoidanceType::None) {
            p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
            // Value 1 maps to slot 0 and value 4 to slot 3; the clamp keeps other values inside
            // the configured slots.
            p.obstacleAvoidanceType = static_cast<unsigned char>(
                std::clamp(static_cast<int>(a.obstacleAvoidanceType) - 1, 0, detail::kAvoidanceLevels - 1));
        }
        p.separationWeight = 2.f;
        p.queryFilterType = 0;
        return p;
    }

    // Null when the agent has no live slot. The pointer leads into the crowd's own storage, so do
    // not keep it across Grow.
    const dtCrowdAgent* AgentOf(const NavMeshAgent& a) const {
        if (!crowd || a.crowdIndex < 0) return nullptr;
        const dtCrowdAgent* ag = crowd->getAgent(a.crowdIndex);
        return ag && ag->active ? ag : nullptr;
    }

    // Adds the agent to the crowd and resumes its destination if it has one. Without a crowd it
    // does nothing. An agent too far from the mesh still takes a slot, but in the invalid state.
    void Place(NavMeshAgent& a, Vector3 position) {
        if (!crowd) return;
        float pos[3];
        // The transform sits baseOffset above the mesh: y 3 with an offset of 1 is placed at y 2.
        ToArray(position - Vector3(0.f, a.baseOffset, 0.f), pos);
        const dtCrowdAgentParams p = ParamsOf(a);
        a.crowdIndex = crowd->addAgent(pos, &p);
        if (a.crowdIndex < 0 && Grow()) a.crowdIndex = crowd->addAgent(pos, &p);
        if (a.crowdIndex < 0) {
            Debug::LogErrorFormat("The navigation agent of '{}' could not join the crowd: {} agents at most",
                                  a.name(), detail::kMaxCrowdAgents);
            return;
        }
        const dtCrowdAgent* ag = crowd->getAgent(a.crowdIndex);
        if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
            Debug::LogWarningFormat("The navigation agent of '{}' is not close enough to the navigation mesh",
                                    a.name());
        } else if (a.updatePosition) {
            a.transform().SetPosition(FromArray(ag->npos) + Vector3(0.f, a.baseOffset, 0.f));
        }
        // UpdateAgents compares the transform with this value, so recording it here keeps the snap
        // to the mesh from looking like a warp.
        a.lastWritten = a.transform().position();
        if (a.hasDestination && ag->state != DT_CROWDAGENT_STATE_INVALID)
            RequestTarget(a, a.destinationPoint);
    }

    // Moves every agent into a crowd twice the size, where each keeps its place, velocity and target and
    // searches its path again; false when the crowd is at its largest.
    bool Grow() {
        // getAgentCount is the number of slots, not of agents in use, so a first size of 32 grows
        // to 64, 128, 256 and 512.
        const int capacity = crowd->getAgentCount();
        if (capacity >= detail::kMaxCrowdAgents) return false;
        auto bigger = detail::NavMeshBaker::MakeCrowd(*mesh, crowdAgentRadius,
                                                      std::min(capacity * 2, detail::kMaxCrowdAgents));
        if (!bigger) return false;
        for (NavMeshAgent* a : agents) {
            const dtCrowdAgent* old = AgentOf(*a);
            a->crowdIndex = -1;
            if (!old) continue;
            a->crowdIndex = bigger->addAgent(old->npos, &old->params);
            if (a->crowdIndex < 0) continue;
            dtCrowdAgent* moved = bigger->getEditableAgent(a->crowdIndex);
            std::copy(old->vel, old->vel + 3, moved->vel);
            std::copy(old->dvel, old->dvel + 3, moved->dvel);
            std::copy(old->nvel, old->nvel + 3, moved->nvel);
            moved->desiredSpeed = old->desiredSpeed;
            // Both crowds walk on the same mesh, so the polygon reference still holds in the new
            // one.
            if (old->targetState != DT_CROWDAGENT_TARGET_NONE &&
                old->targetState != DT_CROWDAGENT_TARGET_FAILED)
                bigger->requestMoveTarget(a->crowdIndex, old->targetRef, old->targetPos);
        }
        // The loop reads from agents stored in the old crowd, so it is replaced only afterwards.
        crowd = std::move(bigger);
        return true;
    }

    void Unplace(NavMeshAgent& a) {
        if (crowd && a.crowdIndex >= 0) crowd->removeAgent(a.crowdIndex);
        a.crowdIndex = -1;
        a.requestKnown = false;  // the next crowd, or the next mesh, has polygons of its own
    }

    // Needs a crowd with this agent in it, which the callers check. The target is projected onto
    // the mesh, and on false the earlier destination and path stay as they were.
    bool RequestTarget(NavMeshAgent& a, Vector3 target) {
        // Asking again for the point it already walks to keeps the path: a new request would throw away
        // the search in progress, and callers that repeat it every frame would never get a long path. The
        // same point asked again lands on the same polygon, so that needs no search either.
        if (a.hasDestination && a.requestKnown && target == a.requestedPoint &&
            a.areaMask == a.requestedMask && KeepsTarget(a, static_cast<dtPolyRef>(a.requestedPolygon)))
            return true;
        Vector3 projected;
        const float* ext = crowd->getQueryHalfExtents();
        const dtPolyRef ref = Nearest(target, FromArray(ext), a.areaMask, projected);
        if (!ref) return false;
        // A different point can project onto the destination already in use, for example one
        // straight above it; that keeps the path too.
        if (!(a.hasDestination && projected == a.destinationPoint && KeepsTarget(a, ref))) {
            float pos[3];
            ToArray(projected, pos);
            if (!crowd->requestMoveTarget(a.crowdIndex, ref, pos)) return false;
            a.destinationPoint = projected;
            a.hasDestination = true;
        }
        a.requestKnown = true;
        // Stores the point as asked, not as projected, so the next identical call matches before
        // any search.
        a.requestedPoint = target;
        a.requestedPolygon = ref;
        a.requestedMask = a.areaMask;
        return true;
    }

    // Whether the crowd still walks, or still searches, towards the polygon `ref`.
    bool KeepsTarget(const NavMeshAgent& a, dtPolyRef ref) const {
        const dtCrowdAgent* ag = AgentOf(a);
        if (!ag || ag->targetRef != ref) return false;
        switch (ag->targetState) {
            case DT_CROWDAGENT_TARGET_REQUESTING:
            case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
            case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            case DT_CROWDAGENT_TARGET_VALID:
                return true;
            default:
                return false;
        }
    }

    // Sums the way from the agent through the corners the crowd has ready. If they stop short of
    // the target, the rest is taken as a straight line, so a winding path can read too low. From x
    // 0 with corners at x 3 and x 7 and the target at x 12, it gives 3 + 4 + 5 = 12.
    float Remaining(const NavMeshAgent& a) const {
        const dtCrowdAgent* ag = AgentOf(a);
        if (!ag || !a.hasDestination) return 0.f;
        // A path still being searched has no known length; infinity keeps UpdateAgents from
        // braking as if the agent had arrived.
        if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return Mathf::Infinity;
        float total = 0.f;
        Vector3 from = FromArray(ag->npos);
        for (int i = 0; i < ag->ncorners; ++i) {
            const Vector3 corner = FromArray(&ag->cornerVerts[i * 3]);
            total += Vector3::Distance(from, corner);
            from = corner;
        }
        const bool reachesEnd =
            ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
        if (!reachesEnd) total += Vector3::Distance(from, FromArray(ag->targetPos));
        return total;
    }
};

NavigationWorld::NavigationWorld() : impl(std::make_unique<Impl>()) {}
NavigationWorld::~NavigationWorld() {
    // An agent that outlives the world must not keep a slot number of a crowd that is gone.
    for (NavMeshAgent* a : impl->agents) a->crowdIndex = -1;
}

// The old mesh is cleared first, so a failed bake leaves none, and the agents stay listed without
// a slot.
bool NavigationWorld::Bake() {
    Clear();
    if (auto baked = detail::NavMeshBaker::Bake(settings)) {
        impl->mesh = std::move(baked->mesh);
        impl->query = std::move(baked->query);
        impl->crowd = std::move(baked->crowd);
        impl->crowdAgentRadius = baked->crowdAgentRadius;
        impl->polygonCount = baked->polygonCount;
    }
    const std::vector<NavMeshAgent*> waiting = impl->agents;
    for (NavMeshAgent* a : waiting) impl->Place(*a, a->transform().position());
    return HasMesh();
}

void NavigationWorld::Clear() {
    // Slots are given back while the crowd still exists; the crowd and the query then go before
    // the mesh they point to.
    for (NavMeshAgent* a : impl->agents) impl->Unplace(*a);
    impl->crowd.reset();
    impl->query.reset();
    impl->mesh.reset();
    impl->polygonCount = 0;
}

bool NavigationWorld::HasMesh() const { return impl->mesh != nullptr; }
int NavigationWorld::PolygonCount() const { return impl->polygonCount; }

// Finds the nearest mesh point within maxDistance. The normal is plain up rather than the
// polygon's slope, and the mask is the caller's own.
bool NavigationWorld::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit{};
    hit.position = Vector3::positiveInfinity;
    hit.distance = Mathf::Infinity;
    if (!(maxDistance >= 0.f) || !std::isfinite(source.x) || !std::isfinite(source.y) ||
        !std::isfinite(source.z))
        return false;
    const float reach = std::min(maxDistance, 1e5f);
    Vector3 nearest;
    if (!impl->Nearest(source, {reach, reach, reach}, areaMask, nearest)) return false;
    const float distance = Vector3::Distance(source, nearest);
    // The search uses a box, whose corners lie farther out than its sides: with a reach of 1 a
    // point can be 1.73 away.
    if (distance > maxDistance) return false;
    hit.position = nearest;
    hit.normal = Vector3::up;
    hit.distance = distance;
    hit.mask = areaMask;
    hit.hit = true;
    return true;
}

// Projects both ends onto the mesh, finds the polygons between them, then draws the corners
// through these. A partial path also returns true, so callers must read the status; on false the
// path is empty and PathInvalid.
bool NavigationWorld::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    const Vector3 ext(settings.agentRadius * 2.f, settings.agentHeight, settings.agentRadius * 2.f);
    Vector3 start, end;
    const dtPolyRef startRef = impl->Nearest(source, ext, areaMask, start);
    const dtPolyRef endRef = impl->Nearest(target, ext, areaMask, end);
    if (!startRef || !endRef) return false;
    dtQueryFilter filter;
    SetFilterMask(filter, areaMask);
    float s[3], e[3];
    ToArray(start, s);
    ToArray(end, e);
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    if (dtStatusFailed(
            impl->query->findPath(startRef, endRef, s, e, &filter, polys, &npolys, kMaxPathPolys)) ||
        npolys == 0)
        return false;
    // When the goal cannot be reached, findPath ends at the polygon nearest to it, so a different
    // last polygon means a partial path.
    const bool complete = polys[npolys - 1] == endRef;
    if (!complete) {
        float closest[3];
        if (dtStatusSucceed(impl->query->closestPointOnPoly(polys[npolys - 1], e, closest, nullptr))) {
            std::copy(closest, closest + 3, e);
        }
    }
    float corners[kMaxCorners * 3];
    int ncorners = 0;
    if (dtStatusFailed(impl->query->findStraightPath(s, e, polys, npolys, corners, nullptr, nullptr,
                                                     &ncorners, kMaxCorners)))
        return false;
    for (int i = 0; i < ncorners; ++i) path.pathCorners.push_back(FromArray(&corners[i * 3]));
    path.pathStatus = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

// True means blocked. A start off the mesh or a failed query also counts as blocked, at the source
// with distance 0.
bool NavigationWorld::Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    const Vector3 ext(settings.agentRadius * 2.f, settings.agentHeight, settings.agentRadius * 2.f);
    Vector3 start;
    const dtPolyRef startRef = impl->Nearest(source, ext, areaMask, start);
    if (!startRef) {
        hit.position = source;
        hit.hit = true;
        return true;
    }
    dtQueryFilter filter;
    SetFilterMask(filter, areaMask);
    float s[3], e[3], normal[3] = {0.f, 0.f, 0.f};
    ToArray(start, s);
    ToArray(target, e);
    float t = 0.f;
    dtPolyRef visited[kMaxPathPolys];
    int nvisited = 0;
    if (dtStatusFailed(
            impl->query->raycast(startRef, s, e, &filter, &t, normal, visited, &nvisited, kMaxPathPolys))) {
        hit.position = source;
        hit.hit = true;
        return true;
    }
    // Detour sets t to a huge value when no wall is in the way. From x 0 to x 10, a t of 0.25 hits
    // at x 2.5.
    const bool blocked = t <= 1.f;
    const float along = blocked ? t : 1.f;
    hit.position = Vector3::LerpUnclamped(start, target, along);
    // The ray ignores height, so y is read from the last polygon it crossed; if that fails, the
    // interpolated y stays.
    if (nvisited > 0) {
        float p[3], h = 0.f;
        ToArray(hit.position, p);
        if (dtStatusSucceed(impl->query->getPolyHeight(visited[nvisited - 1], p, &h))) hit.position.y = h;
    }
    hit.normal = FromArray(normal);
    hit.distance = Vector3::Distance(start, hit.position);
    hit.mask = areaMask;
    hit.hit = blocked;
    return blocked;
}

// --- Agents --------------------------------------------------------------------------------------------

void NavigationWorld::AddAgent(NavMeshAgent& agent) {
    if (std::find(impl->agents.begin(), impl->agents.end(), &agent) != impl->agents.end()) return;
    // Listed before placing, so an agent that cannot be placed now is tried again at the next
    // bake.
    impl->agents.push_back(&agent);
    impl->Place(agent, agent.transform().position());
}

void NavigationWorld::RemoveAgent(NavMeshAgent& agent) {
    impl->Unplace(agent);
    std::erase(impl->agents, &agent);
}

bool NavigationWorld::SetAgentDestination(NavMeshAgent& agent, Vector3 target) {
    if (!AgentOnNavMesh(agent)) {
        if (!agent.warnedOffMesh) {
            Debug::LogWarningFormat(
                "SetDestination on '{}' is ignored: the agent is not on a navigation mesh", agent.name());
            agent.warnedOffMesh = true;
        }
        return false;
    }
    return impl->RequestTarget(agent, target);
}

void NavigationWorld::ResetAgentPath(NavMeshAgent& agent) {
    // Cleared even when the agent has no slot, so a later bake does not resume the walk.
    agent.hasDestination = false;
    if (impl->AgentOf(agent)) impl->crowd->resetMoveTarget(agent.crowdIndex);
}

// Leaves the crowd and joins it again at the new point. Place asks for the destination again, and
// it is dropped when the agent lands off the mesh.
bool NavigationWorld::WarpAgent(NavMeshAgent& agent, Vector3 position) {
    if (!impl->crowd) return false;
    impl->Unplace(agent);
    const bool keep = agent.hasDestination;
    impl->Place(agent, position);
    agent.hasDestination = keep && AgentOnNavMesh(agent);
    return AgentOnNavMesh(agent);
}

Vector3 NavigationWorld::AgentVelocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl->AgentOf(agent);
    return ag ? FromArray(ag->vel) : Vector3::zero;
}

void NavigationWorld::SetAgentVelocity(NavMeshAgent& agent, Vector3 value) {
    if (!impl->AgentOf(agent)) return;
    dtCrowdAgent* ag = impl->crowd->getEditableAgent(agent.crowdIndex);
    // The crowd accelerates vel towards nvel, which comes from dvel, so setting vel alone would be
    // pulled back at the next update.
    ToArray(value, ag->vel);
    ToArray(value, ag->nvel);
    ToArray(value, ag->dvel);
}

float NavigationWorld::AgentRemainingDistance(const NavMeshAgent& agent) const {
    return impl->Remaining(agent);
}

bool NavigationWorld::AgentHasPath(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl->AgentOf(agent);
    return ag && agent.hasDestination && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavigationWorld::AgentPathPending(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl->AgentOf(agent);
    return ag && agent.hasDestination &&
           (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
            ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
            ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

bool NavigationWorld::AgentOnNavMesh(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl->AgentOf(agent);
    return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

Vector3 NavigationWorld::AgentPosition(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl->AgentOf(agent);
    return ag ? FromArray(ag->npos) + Vector3(0.f, agent.baseOffset, 0.f) : agent.transform().position();
}

Vector3 NavigationWorld::AgentSteeringTarget(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl->AgentOf(agent);
    if (!ag || ag->ncorners == 0) return AgentPosition(agent);
    return FromArray(ag->cornerVerts);
}

// A path still being searched also reads as PathInvalid; AgentPathPending tells the two apart.
NavMeshPathStatus NavigationWorld::AgentPathStatus(const NavMeshAgent& agent) const {
    const dtCrowdAgent* ag = impl->AgentOf(agent);
    if (!ag || !agent.hasDestination || ag->targetState != DT_CROWDAGENT_TARGET_VALID)
        return NavMeshPathStatus::PathInvalid;
    return ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

void NavigationWorld::UpdateAgents(float deltaTime) {
    if (!impl->crowd || deltaTime <= 0.f) return;
    for (NavMeshAgent* a : impl->agents) {
        if (!impl->AgentOf(*a)) continue;
        // Code that moved the transform since the last frame has warped the agent.
        if (a->updatePosition && (a->transform().position() - a->lastWritten).sqrMagnitude() > 1e-6f) {
            WarpAgent(*a, a->transform().position());
            if (!impl->AgentOf(*a)) continue;
        }
        dtCrowdAgentParams p = impl->ParamsOf(*a);
        // Within the stopping distance the agent brakes but keeps its path.
        if (a->hasDestination && impl->Remaining(*a) <= a->stoppingDistance) p.maxSpeed = 0.f;
        if (HeldStill(*impl->AgentOf(*a), p.maxSpeed)) p.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
        impl->crowd->updateAgentParameters(a->crowdIndex, &p);
    }
    impl->crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* a : impl->agents) {
        const dtCrowdAgent* ag = impl->AgentOf(*a);
        if (!ag) continue;
        Transform& t = a->transform();
        if (a->updatePosition) t.SetPosition(FromArray(ag->npos) + Vector3(0.f, a->baseOffset, 0.f));
        a->lastWritten = t.position();
        // Height is dropped so the agent turns towards its course on the ground. At 0.01 units per
        // second or less the rotation stays.
        const Vector3 v(ag->vel[0], 0.f, ag->vel[2]);
        if (a->updateRotation && v.sqrMagnitude() > 1e-4f) {
            t.SetRotation(Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(v),
                                                    a->angularSpeed * deltaTime));
        }
    }
}

int NavigationWorld::VelocitySamples() const {
    return impl->crowd ? impl->crowd->getVelocitySampleCount() : 0;
}

void NavigationWorld::RunPhase(FramePhase /*phase*/) { UpdateAgents(Time::deltaTime()); }

void NavigationWorld::OnSceneUnloading() { Clear(); }

void NavigationWorld::OnSceneLoaded() {
    // A scene without sources has no mesh and nothing to report.
    if (!detail::NavMeshBaker::HasSources()) {
        Clear();
        return;
    }
    if (!Bake()) {
        Debug::LogWarningFormat("The loaded scene has no navigation mesh: its {} agents stay off the mesh",
                                impl->agents.size());
    }
}

}  // namespace engine
