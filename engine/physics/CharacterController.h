#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

// An upright capsule moved only by Move: it slides along solid colliders, climbs steps up to
// `stepOffset`, stands on slopes up to `slopeLimit` degrees and slides down steeper ones. Triggers never
// block it, but it counts as a moving body for their contacts. Its rotation does not turn the capsule.
// The transform may be written at any time (a teleport); the next Move starts from there. Its dimensions
// are plain fields, read again at every query.
class CharacterController : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    Vector3 center;
    float slopeLimit = 45.f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;

    // Moves by `motion` (world units, this frame's whole displacement) and reports what it touched.
    // A disabled controller does not move.
    CollisionFlags Move(Vector3 motion);

    bool isGrounded() const { return grounded; }
    // The displacement of the last Move over that frame's delta time.
    Vector3 velocity() const { return lastVelocity; }
    CollisionFlags collisionFlags() const { return lastFlags; }

    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    detail::ColliderShape Shape() const override;

private:
    bool MovesItself() const override { return true; }

    bool grounded = false;
    bool warnedDisabled = false;
    Vector3 lastVelocity;
    CollisionFlags lastFlags = CollisionFlags::None;
};

}  // namespace engine
