#pragma once

#include <limits>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Extensions/IEnumerableExtension.h"

namespace HjExtension {

// Navigation mesh probes. Samples use the first area ("Walkable", mask 1); paths and rays all areas.
struct NavmeshExtension {
    // The nearest mesh point within `distance`; infinite when there is none.
    static engine::Vector3 SamplePosition(engine::Vector3 position, float distance);
    // A complete path exists.
    static bool HasPath(engine::Vector3 position, engine::Vector3 target);
    // The corners of the path between the samples of both points; empty when either sample fails or no
    // path exists.
    static std::vector<engine::Vector3> GetPath(engine::Vector3 point, engine::Vector3 target,
                                                float sampleDistance);
    static float TotalNavmeshPathMagnitude(engine::Vector3 target, engine::Vector3 destination,
                                           float sampleDistance);
    // Where the mesh lets one walk from `position` towards `direction` for up to `maxDistance`.
    static engine::Vector3 GetMovablePoint(engine::Vector3 position, engine::Vector3 direction,
                                           float maxDistance);
    // Forward first, then pairs turned -i and +i times 180 / numRay degrees; 1 + 2 numRay points.
    static std::vector<engine::Vector3> GetMovablePoints(engine::Vector3 position, float height,
                                                         int numRay = 20, float range = 15.f);
    // The point with the longest path from `target` (the first of equals; zero for an empty list).
    static engine::Vector3 GetFurthestInNav(const std::vector<engine::Vector3>& list, engine::Vector3 target,
                                            float sampleDistance);
    // The component with the shortest path from `target` (the first of equals; none for an empty list).
    // An unreachable element measures 0, so it wins.
    template <typename Seq>
    static auto GetNearestInNav(const Seq& list, engine::Vector3 target, float sampleDistance) {
        return IEnumerableExtension::MinBy(list, [&](const auto& e) {
            return TotalNavmeshPathMagnitude(target, e->transform().position(), sampleDistance);
        });
    }
};

}  // namespace HjExtension
