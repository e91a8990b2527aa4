#pragma once

#include <btBulletCollisionCommon.h>
#include <optional>

namespace engine::detail {

// The core of a box, sphere or capsule in the world: the point, segment or box that the shape's margin
// rounds out to its surface, the same core and margin the distance solver works on. It answers, from a
// few closest points, the touch tests whose outcome is plain; the rest are left to the solver.
class ShapeCore {
public:
    // The core of the object's shape, or nothing for a shape it does not know.
    static std::optional<ShapeCore> Of(const btCollisionObject& object);

    // Whether the two shapes' surfaces lie within `tolerance` of each other, when a bound decides it
    // with room to spare; nothing when it is too close to call.
    static std::optional<bool> Touch(const ShapeCore& a, const ShapeCore& b, float tolerance);
    // Whether Bullet's contact algorithm for the pair sees these same rounded shapes: it does wherever a
    // capsule takes part, but takes a box against a sphere or a box with sharp corners.
    static bool ContactsSeeCores(const ShapeCore& a, const ShapeCore& b) {
        return a.kind == Kind::Segment || b.kind == Kind::Segment ||
               (a.kind != Kind::Box && b.kind != Kind::Box);
    }

private:
    enum class Kind { Point, Segment, Box };

    // The point of the core nearest to `p`.
    btVector3 Closest(const btVector3& p) const;

    Kind kind = Kind::Point;
    btTransform pose;
    btVector3 half;  // segment: half its length on the up axis; box: half extents without the margin
    int axis = 1;
    float margin = 0.f;
    float reach = 0.f;  // radius of a ball about the pose's origin holding the core
};

}  // namespace engine::detail
