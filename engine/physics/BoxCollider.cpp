/*
 * Describes a box to the physics code in two forms, world triangles and a scaled shape. The
 * setters store the value before announcing the change.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 value) {
    boxCenter = value;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 value) {
    boxSize = value;
    ShapeChanged();
}

void BoxCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    detail::AppendBoxTriangles(transform().localToWorldMatrix(), boxCenter, boxSize, vertices, indices);
}

detail::ColliderShape BoxCollider::Shape() const {
    const Vector3 s = transform().lossyScale();
    detail::ColliderShape shape;
    shape.kind = detail::ColliderShape::Kind::Box;
    shape.center = boxCenter;
    // A mirroring scale is negative, hence the absolute values: size 2 under scale -3 gives a half
    // extent of 3.
    shape.halfExtents =
        Vector3(std::abs(boxSize.x * s.x), std::abs(boxSize.y * s.y), std::abs(boxSize.z * s.z)) * 0.5f;
    return shape;
}

}  // namespace engine
