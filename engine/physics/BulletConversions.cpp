/*
 * Builds Bullet's convex shapes from collider descriptions, raising sizes too small to use to
 * 1e-4. The caller owns the result.
 */
#include "engine/physics/BulletConversions.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine::detail {

std::unique_ptr<btConvexShape> BuildConvexShape(const ColliderShape& d) {
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            const Vector3 he = Vector3::Max(d.halfExtents, Vector3(1e-4f, 1e-4f, 1e-4f));
            auto box = std::make_unique<btBoxShape>(ToBt(he));
            // Bullet keeps a box's margin inside its extents: a thin box needs a thinner margin.
            const float smallest = Mathf::Min({he.x, he.y, he.z});
            // A half extent of 0.01 gets a margin of 0.005.
            if (smallest < 0.04f) box->setMargin(smallest * 0.5f);
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(d.radius, 1e-4f));
        case ColliderShape::Kind::Capsule: {
            const float r = std::max(d.radius, 1e-4f);
            // Bullet wants the distance between the cap centres, not the full height: height 2
            // with radius 0.5 gives 1. A height below the diameter gives 0, which leaves a sphere.
            const float cylinder = std::max(d.height - 2.f * r, 0.f);
            if (d.direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (d.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            // Direction 1 and unexpected values use the y axis.
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShape::Kind::Mesh:
            break;
    }
    return nullptr;
}

}  // namespace engine::detail
