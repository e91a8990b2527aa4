#include "engine/physics/ShapeCore.h"

#include <algorithm>

namespace engine::detail {

std::optional<ShapeCore> ShapeCore::Of(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    ShapeCore core;
    core.pose = object.getWorldTransform();
    switch (shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            core.kind = Kind::Point;
            core.half = btVector3(0.f, 0.f, 0.f);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(shape);
            core.kind = Kind::Segment;
            core.axis = capsule->getUpAxis();
            core.half = btVector3(0.f, 0.f, 0.f);
            core.half[core.axis] = capsule->getHalfHeight();
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            core.kind = Kind::Box;
            core.half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithoutMargin();
            break;
        default:
            return std::nullopt;
    }
    core.margin = static_cast<const btConvexShape*>(shape)->getMargin();
    core.reach = core.half.length();
    return core;
}

btVector3 ShapeCore::Closest(const btVector3& p) const {
    if (kind == Kind::Point) return pose.getOrigin();
    btVector3 local = pose.invXform(p);
    if (kind == Kind::Segment) {
        const btScalar h = half[axis];
        const btScalar along = std::clamp(local[axis], -h, h);
        local = btVector3(0.f, 0.f, 0.f);
        local[axis] = along;
    } else {
        for (int i = 0; i < 3; ++i) local[i] = std::clamp(local[i], -half[i], half[i]);
    }
    return pose(local);
}

std::optional<bool> ShapeCore::Touch(const ShapeCore& a, const ShapeCore& b, float tolerance) {
    const float reach = a.margin + b.margin + tolerance;
    // The solver's distances carry a small relative error; only bounds this far from the reach decide.
    const float room = 1e-3f * (1.f + reach);
    const btVector3& centreA = a.pose.getOrigin();
    const btVector3& centreB = b.pose.getOrigin();

    // Lower bound: each core lies within its reach of its centre.
    const float apart = std::max((centreA - b.Closest(centreA)).length() - a.reach,
                                 (centreB - a.Closest(centreB)).length() - b.reach);
    if (apart > reach + room) return false;

    // Upper bound: any point of one core is at least as far from the other core as the cores are apart.
    const btVector3 onA = a.Closest(centreB);
    const btVector3 onB = b.Closest(centreA);
    const float near =
        std::min({(onA - b.Closest(onA)).length(), (onB - a.Closest(onB)).length(),
                  (centreA - b.Closest(centreA)).length(), (centreB - a.Closest(centreB)).length()});
    if (near < reach - room) return true;
    return std::nullopt;
}

}  // namespace engine::detail
