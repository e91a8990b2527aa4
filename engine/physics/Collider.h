#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderProxy;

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
// object's layer.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The world box around the shape (current transform).
    Bounds bounds() const;
    // The first Rigidbody on the object or a parent, if any.
    Rigidbody* attachedRigidbody() const;
    int layer() const;

    // The surface as world triangles (for navigation baking); appends to the lists.
    virtual void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;
    virtual detail::ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    detail::ColliderProxy* proxy = nullptr;
};

}  // namespace engine
