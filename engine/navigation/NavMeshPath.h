#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// The corners of a path over the navigation mesh, from its start to its end (or to the point nearest the
// target that can be reached, for a partial path).
class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return pathCorners; }
    NavMeshPathStatus status() const { return pathStatus; }
    void ClearCorners() {
        pathCorners.clear();
        pathStatus = NavMeshPathStatus::PathInvalid;
    }
    // The sum of the corner-to-corner lengths.
    float Length() const;

private:
    friend class NavigationWorld;
    std::vector<Vector3> pathCorners;
    NavMeshPathStatus pathStatus = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
