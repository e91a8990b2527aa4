/*
 * Gives a sphere to the physics code in two forms: Shape() pairs the unscaled local center with an
 * already scaled radius, while AppendWorldTriangles() takes that radius and emits world-space
 * triangles as a capsule.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 value) {
    sphereCenter = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    sphereRadius = value;
    ShapeChanged();
}

detail::ColliderShape SphereCollider::Shape() const {
    const Vector3 s = transform().lossyScale();
    detail::ColliderShape shape;
    shape.kind = detail::ColliderShape::Kind::Sphere;
    shape.center = sphereCenter;
    // The absolute values keep the radius from turning negative under a mirrored scale: radius 0.5
    // at scale (-3, 1, 2) gives 1.5.
    shape.radius = std::abs(sphereRadius) * Mathf::Max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return shape;
}

void SphereCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    const float r = Shape().radius;
    detail::AppendCapsuleTriangles(transform().TransformPoint(sphereCenter),
                                   Matrix4x4::Rotate(transform().rotation()), r, 2.f * r, 1, vertices,
                                   indices);
}

}  // namespace engine
