/*
 * Answers movement questions by sampling, routing and casting rays on the navigation mesh.
 * SamplePosition snaps points onto the mesh; GetPath routes between two snapped points,
 * TotalNavmeshPathMagnitude adds up the distances between its corners, and GetFurthestInNav ranks
 * points by that sum. GetMovablePoint snaps a wanted spot and stops short where a mesh ray hits,
 * and GetMovablePoints repeats this in a fan around the position.
 */
#include "foundation/Scripts/Extensions/NavmeshExtension.h"

#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"

namespace HjExtension {

using engine::NavMesh;
using engine::Vector3;

namespace {
constexpr int kWalkableArea = 1;
// Written as a negated <= so that NaN counts as failed along with infinity: a comparison with NaN
// is false.
bool Failed(Vector3 sample) { return !(sample.magnitude() <= 9999999.f); }
}  // namespace

Vector3 NavmeshExtension::SamplePosition(Vector3 position, float distance) {
    engine::NavMeshHit hit;
    NavMesh::SamplePosition(position, hit, distance, kWalkableArea);
    // A miss shows only in the position itself, which GetPath and GetMovablePoint test with
    // Failed.
    return hit.position;
}

bool NavmeshExtension::HasPath(Vector3 position, Vector3 target) {
    engine::NavMeshPath path;
    NavMesh::CalculatePath(position, target, NavMesh::AllAreas, path);
    return path.status() == engine::NavMeshPathStatus::PathComplete;
}

std::vector<Vector3> NavmeshExtension::GetPath(Vector3 point, Vector3 target, float sampleDistance) {
    const Vector3 from = SamplePosition(point, sampleDistance);
    const Vector3 to = SamplePosition(target, sampleDistance);
    if (Failed(from) || Failed(to)) return {};
    engine::NavMeshPath path;
    if (!NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path)) return {};
    return path.corners();
}

float NavmeshExtension::TotalNavmeshPathMagnitude(Vector3 target, Vector3 destination, float sampleDistance) {
    const auto corners = GetPath(target, destination, sampleDistance);
    float total = 0.f;
    // Starting at 1 makes an empty or single-corner path add nothing, so a missing path measures
    // 0, the same as no distance at all.
    for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

Vector3 NavmeshExtension::GetMovablePoint(Vector3 position, Vector3 direction, float maxDistance) {
    const float length = direction.magnitude();
    // A near-zero direction becomes zero instead of being divided by its tiny length; the wanted
    // point is then the position itself.
    const Vector3 unit = length > 0.00001f ? direction / length : Vector3::zero;
    const Vector3 wanted = position + unit * maxDistance;
    Vector3 sample = SamplePosition(wanted, 20.f);
    // Off the mesh altogether: walk towards the wanted point itself rather than towards infinity.
    if (Failed(sample)) sample = wanted;
    engine::NavMeshHit hit;
    if (NavMesh::Raycast(position, sample, hit, NavMesh::AllAreas)) return hit.position;
    return sample;
}

std::vector<Vector3> NavmeshExtension::GetMovablePoints(Vector3 position, float /*height*/, int numRay,
                                                        float range) {
    std::vector<Vector3> out{GetMovablePoint(position, Vector3::forward, range)};
    // With numRay 20 the step is 9 degrees, so the last pair is turned by -180 and +180 and both
    // point backwards. With numRay 0 the division is avoided and only the forward point is
    // returned.
    const float step = numRay > 0 ? 180.f / static_cast<float>(numRay) : 0.f;
    for (int i = 1; i <= numRay; ++i) {
        for (const float sign : {-1.f, 1.f}) {
            const Vector3 direction =
                engine::Quaternion::AngleAxis(sign * step * static_cast<float>(i), Vector3::up) *
                Vector3::forward;
            out.push_back(GetMovablePoint(position, direction, range));
        }
    }
    return out;
}

Vector3 NavmeshExtension::GetFurthestInNav(const std::vector<Vector3>& list, Vector3 target,
                                           float sampleDistance) {
    return IEnumerableExtension::MaxBy(
        list, [&](const Vector3& p) { return TotalNavmeshPathMagnitude(target, p, sampleDistance); });
}

}  // namespace HjExtension
