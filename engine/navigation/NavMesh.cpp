/*
 * Static front for the navigation world of the current runtime. Queries, bakes and settings are
 * handed to that one service, looked up afresh on every call, so nothing is cached here. Only the
 * area names are resolved locally.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {
namespace {
NavigationWorld& World() { return Runtime::Current().Service<NavigationWorld>(); }
}  // namespace

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    return World().SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
    return World().CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::Raycast(Vector3 sourcePosition, Vector3 targetPosition, NavMeshHit& hit, int areaMask) {
    return World().Raycast(sourcePosition, targetPosition, hit, areaMask);
}

// Matches case exactly and returns an index, not a mask: "Jump" gives 2, whose mask bit is 1 << 2
// = 4.
int NavMesh::GetAreaFromName(std::string_view areaName) {
    if (areaName == "Walkable") return 0;
    if (areaName == "Not Walkable") return 1;
    if (areaName == "Jump") return 2;
    return -1;
}

const NavMeshBuildSettings& NavMesh::buildSettings() { return World().settings; }
// Only stores the settings; the call itself starts no bake.
void NavMesh::SetBuildSettings(const NavMeshBuildSettings& settings) { World().settings = settings; }
bool NavMesh::BuildNavMesh() { return World().Bake(); }
void NavMesh::RemoveAllNavMeshData() { World().Clear(); }
bool NavMesh::HasNavMesh() { return World().HasMesh(); }

}  // namespace engine
