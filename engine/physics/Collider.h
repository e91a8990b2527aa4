#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

namespace detail {
class ColliderProxy;

// A collider's shape in world units, for the collision world. Box, sphere and capsule are centred on
// `center` (local to the transform) and turned with the transform; a mesh is in the transform's space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;              // local offset, before scale
    Vector3 halfExtents;         // box, world scale
    float radius = 0.f;          // sphere and capsule, world scale
    float height = 0.f;          // capsule, end to end, world scale
    int direction = 1;           // capsule axis: 0 x, 1 y, 2 z
    const void* mesh = nullptr;  // mesh identity; the mesh collider hands out its data
    int meshVersion = 0;
    Vector3 meshScale{1.f, 1.f, 1.f};
    bool upright = false;  // ignores the transform's rotation (character controllers)

    bool SameAs(const ColliderShape& o) const {
        return kind == o.kind && center == o.center && halfExtents == o.halfExtents && radius == o.radius &&
               height == o.height && direction == o.direction && mesh == o.mesh &&
               meshVersion == o.meshVersion && meshScale == o.meshScale && upright == o.upright;
    }
};
}  // namespace detail

// A shape of its object in the collision world. Enabled colliders on active objects take part in queries;
// a trigger collider reports contacts instead of blocking character controllers. The layer is the
// object's layer. The world re-reads a collider only when it changed: its transform or a parent's moved,
// its hierarchy changed, or its shape was set.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The world box around the shape (current transform).
    Bounds bounds() const;
    // The first Rigidbody on the object or a parent, if any.
    Rigidbody* attachedRigidbody() const;
    int layer() const;
    // Static: neither a character controller nor under a Rigidbody, so nothing but code moves it and it
    // is never a moving body for triggers. Decided when the collider is enabled and again when its
    // parent chain or a Rigidbody above it changes; navigation bakes only static colliders.
    bool isStatic() const { return staticBody; }

    // The surface as world triangles (for navigation baking); appends to the lists.
    virtual void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;
    virtual detail::ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Setters of the shape's dimensions call this, so the next query sees the new shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class detail::ColliderProxy;
    // A collider that moves itself (a character controller) is never static, and its dimensions are
    // plain fields: the world compares its shape at every sync instead of waiting for a setter.
    virtual bool MovesItself() const { return false; }
    void DecideStatic();

    detail::ColliderProxy* proxy = nullptr;
    bool staticBody = true;
};

}  // namespace engine
