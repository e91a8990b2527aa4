#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshAgent;

// The baked navigation mesh, its queries and the crowd of agents walking on it. Bakes when a scene has
// loaded and moves the agents once per frame after Update. Reach it through
// Runtime::Current().Service<NavigationWorld>(); game code uses NavMesh and NavMeshAgent.
class NavigationWorld : public RuntimeService {
public:
    NavigationWorld();
    ~NavigationWorld() override;

    NavMeshBuildSettings settings;

    // Bakes from every active NavMeshSource's static colliders. False (and no mesh) when there is no
    // walkable input.
    bool Bake();
    void Clear();
    bool HasMesh() const;
    // Polygons of the baked mesh, for inspection.
    int PolygonCount() const;

    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const;
    bool Raycast(Vector3 source, Vector3 target, NavMeshHit& hit, int areaMask) const;

    // Agents (called by NavMeshAgent).
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    bool SetAgentDestination(NavMeshAgent& agent, Vector3 target);
    void ResetAgentPath(NavMeshAgent& agent);
    bool WarpAgent(NavMeshAgent& agent, Vector3 position);
    Vector3 AgentVelocity(const NavMeshAgent& agent) const;
    void SetAgentVelocity(NavMeshAgent& agent, Vector3 value);
    float AgentRemainingDistance(const NavMeshAgent& agent) const;
    bool AgentHasPath(const NavMeshAgent& agent) const;
    bool AgentPathPending(const NavMeshAgent& agent) const;
    bool AgentOnNavMesh(const NavMeshAgent& agent) const;
    Vector3 AgentPosition(const NavMeshAgent& agent) const;
    Vector3 AgentSteeringTarget(const NavMeshAgent& agent) const;
    NavMeshPathStatus AgentPathStatus(const NavMeshAgent& agent) const;

    // Moves every agent by `deltaTime` (the frame hook calls it with the frame's delta time).
    void UpdateAgents(float deltaTime);
    // Candidate velocities the last move's obstacle avoidance tried over all agents, for inspection.
    int VelocitySamples() const;

    std::vector<FramePhase> Phases() const override { return {FramePhase::Navigation}; }
    void RunPhase(FramePhase phase) override;
    void OnSceneUnloading() override;
    void OnSceneLoaded() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
