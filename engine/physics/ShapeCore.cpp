#include "engine/physics/ShapeCore.h"

#include <algorithm>
#include <cmath>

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
    // Cores closer than this touch.
    const float within = a.margin + b.margin + tolerance;
    // The solver's distances carry a small relative error; only bounds this far from `within` decide.
    const float room = 1e-3f * (1.f + within);
    const float touching = std::max(within - room, 0.f);
    const btVector3& centreA = a.pose.getOrigin();
    const btVector3& centreB = b.pose.getOrigin();

    // Upper bounds: any point of one core is at least as far from the other core as the cores are apart.
    // A centre is such a point, and so is the point of a core nearest the other centre.
    const btVector3 onB = b.Closest(centreA);
    const float fromA = (centreA - onB).length2();
    if (fromA < touching * touching) return true;
    const btVector3 onA = a.Closest(centreB);
    const float fromB = (centreB - onA).length2();
    if (fromB < touching * touching) return true;
    if ((onA - b.Closest(onA)).length2() < touching * touching) return true;
    if ((onB - a.Closest(onB)).length2() < touching * touching) return true;

    // Lower bound: each core lies within its reach of its centre.
    const float apart = std::max(std::sqrt(fromA) - a.reach, std::sqrt(fromB) - b.reach);
    if (apart > within + room) return false;
    return std::nullopt;
}

}  // namespace engine::detail
