#pragma once

#include <string_view>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// Queries on the scene's navigation mesh, baked when a scene has loaded from its NavMeshSource colliders.
// Area masks have bit i for area i; AllAreas takes every area.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // The nearest point of the mesh within maxDistance. On failure `hit.position` is infinite.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    // True when a complete or partial path was found; the path holds its corners and status.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask,
                              NavMeshPath& path);
    // Walks the mesh surface from source towards target; true when an edge stops it before the target,
    // with `hit.position` where it stopped.
    static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask);

    // 0 "Walkable", 1 "Not Walkable", 2 "Jump"; -1 for other names.
    static int GetAreaFromName(std::string_view areaName);

    static const NavMeshBuildSettings& buildSettings();
    static void SetBuildSettings(const NavMeshBuildSettings& settings);
    // Bakes the mesh now from the current scene (scene loads do this by themselves).
    static bool BuildNavMesh();
    static void RemoveAllNavMeshData();
    static bool HasNavMesh();
};

}  // namespace engine
