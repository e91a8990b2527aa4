#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/ShapeTriangles.h"

namespace engine {

void BoxCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    detail::AppendBoxTriangles(transform().localToWorldMatrix(), center, size, vertices, indices);
}

detail::ColliderShape BoxCollider::Shape() const {
    const Vector3 s = transform().lossyScale();
    detail::ColliderShape shape;
    shape.kind = detail::ColliderShape::Kind::Box;
    shape.center = center;
    shape.halfExtents =
        Vector3(std::abs(size.x * s.x), std::abs(size.y * s.y), std::abs(size.z * s.z)) * 0.5f;
    return shape;
}

}  // namespace engine
