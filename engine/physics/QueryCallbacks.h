#pragma once

#include <btBulletCollisionCommon.h>
#include <optional>
#include <vector>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeCore.h"

namespace engine::detail {

// Whether a query with `filter` considers the collider of `proxy`. Trigger flag and layer are read from
// the collider itself, so edits to them need no sync.
bool Accepts(const PhysicsWorld::Filter& filter, const ColliderProxy* proxy);

// The nearest ray hit the filter accepts.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    const PhysicsWorld::Filter& filter;
    ClosestRay(const btVector3& from, const btVector3& to, const PhysicsWorld::Filter& f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
};

// Every collider a ray passes, each once at its nearest hit.
struct AllRays : btCollisionWorld::RayResultCallback {
    struct Entry {
        const btCollisionObject* object;
        btScalar fraction;
        btVector3 normal;
    };
    const PhysicsWorld::Filter& filter;
    std::vector<Entry> entries;
    explicit AllRays(const PhysicsWorld::Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
};

// The nearest shape-sweep hit against a face the shape moves into.
struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsWorld::Filter& filter;
    btVector3 direction;
    bool ignoreStartOverlap;
    ClosestSweep(const btVector3& from, const btVector3& to, const PhysicsWorld::Filter& f, bool ignoreStart)
        : ClosestConvexResultCallback(from, to),
          filter(f),
          direction((to - from).normalized()),
          ignoreStartOverlap(ignoreStart) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override;
};

// The deepest touching contact per collider with one object. Colliders whose shapes are plainly apart
// from it are passed over before the contact algorithms run.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld::Filter& filter;
    const btCollisionObject* self;
    std::optional<ShapeCore> selfCore;
    std::vector<PhysicsWorld::Contact> contacts;
    OverlapCollector(const PhysicsWorld::Filter& f, const btCollisionObject* s)
        : filter(f), self(s), selfCore(ShapeCore::Of(*s)) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override;
};

// A transient shape for a query, standing free of the world.
struct QueryObject {
    btCollisionObject object;
    QueryObject(btConvexShape& shape, const btTransform& pose) {
        object.setCollisionShape(&shape);
        object.setWorldTransform(pose);
    }
};

}  // namespace engine::detail
