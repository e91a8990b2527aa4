#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; the largest axis of the object's scale scales it.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return sphereCenter; }
    void SetCenter(Vector3 value);
    float radius() const { return sphereRadius; }
    void SetRadius(float value);

    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    detail::ColliderShape Shape() const override;

private:
    Vector3 sphereCenter;
    float sphereRadius = 0.5f;
};

}  // namespace engine
