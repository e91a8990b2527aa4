#pragma once

namespace engine {

// How the navigation mesh is baked for the one agent type the game walks with.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    float agentSlope = 45.f;  // degrees
    float agentClimb = 0.4f;  // step height
    float voxelSize = 0.f;    // 0: a third of the radius
    float minRegionArea = 2.f;
};

}  // namespace engine
