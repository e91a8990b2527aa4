#pragma once

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The collision world: every enabled collider of the scene, and the trigger contacts, reported after each
// fixed step. A collider whose transform, hierarchy or shape changed waits in a queue until the next sync,
// so a sync costs what changed, not what exists. Reach it through Runtime::Current().Service<PhysicsWorld>();
// game code uses the static Physics queries, which sync first.
class PhysicsWorld : public RuntimeService {
public:
    // What a query considers: layers, triggers, and one collider to leave out (a mover's own).
    struct Filter {
        int layerMask = -1;
        bool hitTriggers = true;
        bool onlyTriggers = false;  // trigger contacts: a pair of solids is the solver's, not ours
        const Collider* ignore = nullptr;
        // Casts skip what the shape touches where it starts, except for a mover sweeping from where it
        // stands, which must not pass through what it rests against.
        bool keepStartContacts = false;
    };
    // Another collider overlapping a collider: `normal` points out of the other one, `depth` >= 0.
    struct Contact {
        Collider* other = nullptr;
        Vector3 normal;
        float depth = 0.f;
    };

    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    size_t ColliderCount() const;

    // Brings every collider that changed since the last sync to its current pose and shape.
    void SyncTransforms();
    // The same for one collider at once (a mover between its own sweeps).
    void SyncCollider(Collider& collider);
    // How many times a collider was brought to its transform: tests and benchmarks read it to see that
    // unchanged colliders are left alone.
    size_t SyncCount() const;

    // Casts take a unit direction; hits are the nearest along it. Queries do not sync by themselves.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const Filter& filter, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       const Filter& filter);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const Filter& filter,
                    RaycastHit* hit);
    bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float maxDistance,
                     const Filter& filter, RaycastHit* hit);
    bool BoxCast(Vector3 center, Vector3 halfExtents, Quaternion orientation, Vector3 direction,
                 float maxDistance, const Filter& filter, RaycastHit* hit);

    // Overlaps list each collider once, in the order the colliders were created.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, const Filter& filter);
    std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                      const Filter& filter);
    std::vector<Collider*> OverlapCapsule(Vector3 point0, Vector3 point1, float radius, const Filter& filter);
    // Colliders overlapping a registered collider, deepest contact per collider.
    std::vector<Contact> Contacts(const Collider& collider, const Filter& filter);
    // Colliders touching a registered collider, in creation order; cheaper than Contacts when only the
    // pairs matter.
    std::vector<Collider*> Touching(const Collider& collider, const Filter& filter);

    std::vector<FramePhase> Phases() const override { return {FramePhase::FixedPhysics}; }
    void RunPhase(FramePhase phase) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
