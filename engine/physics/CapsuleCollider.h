#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center`: `height` end to end along `direction` (0 x, 1 y, 2 z), never shorter than
// its diameter.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return capsuleCenter; }
    void SetCenter(Vector3 value);
    float radius() const { return capsuleRadius; }
    void SetRadius(float value);
    float height() const { return capsuleHeight; }
    void SetHeight(float value);
    int direction() const { return capsuleDirection; }
    void SetDirection(int value);

    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    detail::ColliderShape Shape() const override;

    // The world shape of an upright or axis capsule under a transform with scale `s`.
    static detail::ColliderShape ScaledCapsule(Vector3 center, float radius, float height, int direction,
                                               Vector3 s);

private:
    Vector3 capsuleCenter;
    float capsuleRadius = 0.5f;
    float capsuleHeight = 2.f;
    int capsuleDirection = 1;
};

}  // namespace engine
