#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center`: `height` end to end along `direction` (0 x, 1 y, 2 z), never shorter than
// its diameter.
class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;

    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    detail::ColliderShape Shape() const override;

    // The world shape of an upright or axis capsule under a transform with scale `s`.
    static detail::ColliderShape ScaledCapsule(Vector3 center, float radius, float height, int direction,
                                               Vector3 s);
};

}  // namespace engine
