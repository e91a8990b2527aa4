/*
 * Intersects a ray with the box by the slab method: each pair of faces narrows the span of
 * distances spent inside, and an empty span is a miss.
 */
#include "engine/math/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0.f) return false;
    const Vector3 lo = min(), hi = max();
    // Starting at 0 rejects boxes behind the origin: their exit distance is negative, so tEnter
    // exceeds tExit.
    float tEnter = 0.f;
    float tExit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (Mathf::Abs(dir[axis]) < 1e-12f) {
            // Parallel to this pair of faces: inside the slab or never.
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / dir[axis];
        float t1 = (hi[axis] - origin[axis]) / dir[axis];
        if (t0 > t1) std::swap(t0, t1);
        tEnter = Mathf::Max(tEnter, t0);
        tExit = Mathf::Min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    distance = tEnter;
    return true;
}

}  // namespace engine
