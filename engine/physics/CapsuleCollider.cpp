/*
 * Turns the capsule's own dimensions and the transform's scale into one world-sized shape. The
 * triangles are built from that same shape, so both forms agree, and the setters report each
 * change through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

detail::ColliderShape CapsuleCollider::ScaledCapsule(Vector3 center, float radius, float height,
                                                     int direction, Vector3 s) {
    // The setter stores the direction unchecked, so it is limited here before it indexes the
    // scale.
    const int axis = std::clamp(direction, 0, 2);
    const float ax = std::abs(s[axis]);
    const float r0 = std::abs(s[(axis + 1) % 3]), r1 = std::abs(s[(axis + 2) % 3]);
    detail::ColliderShape shape;
    shape.kind = detail::ColliderShape::Kind::Capsule;
    shape.center = center;
    shape.direction = axis;
    // Caps stay round under uneven scale by taking the larger cross axis: radius 0.5 and height 2
    // along y with scale (2, 1, 3) give radius 1.5, and the height grows from 2 to 3 to hold both
    // caps.
    shape.radius = std::abs(radius) * std::max(r0, r1);
    shape.height = std::max(std::abs(height) * ax, 2.f * shape.radius);
    return shape;
}

void CapsuleCollider::SetCenter(Vector3 value) {
    capsuleCenter = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    capsuleRadius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    capsuleHeight = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
    capsuleDirection = value;
    ShapeChanged();
}

detail::ColliderShape CapsuleCollider::Shape() const {
    return ScaledCapsule(capsuleCenter, capsuleRadius, capsuleHeight, capsuleDirection,
                         transform().lossyScale());
}

void CapsuleCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    const detail::ColliderShape s = Shape();
    // Radius and height are already scaled, so the matrix only rotates; the centre is not, so it
    // goes through the whole transform.
    detail::AppendCapsuleTriangles(transform().TransformPoint(capsuleCenter),
                                   Matrix4x4::Rotate(transform().rotation()), s.radius, s.height, s.direction,
                                   vertices, indices);
}

}  // namespace engine
