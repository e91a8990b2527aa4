#pragma once

#include <btBulletCollisionCommon.h>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

class ColliderProxy;

// What the proxies of one collision world share: the world, and the queue of proxies whose collider
// changed since the last sync.
struct SyncQueue {
    btCollisionWorld* world = nullptr;
    std::vector<ColliderProxy*> pending;  // entries of removed proxies are null
    std::vector<ColliderProxy*> bodies;   // proxies of colliders that are not static, in no set order
    size_t syncCount = 0;

    // Syncs every queued proxy still marked (one synced on its own meanwhile is not) and empties the queue.
    void Drain();
};

// The world's side of one collider: its collision object, the shape built from its last description, and
// its place in the sync queue. It watches the collider's transform, so a moved, turned, scaled or
// re-parented object (or parent) queues it for the next sync.
class ColliderProxy final : public TransformObserver {
public:
    ColliderProxy(Collider& collider, SyncQueue& queue);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    Collider& collider() const { return owner; }
    btCollisionObject& object() { return collisionObject; }
    bool inWorld() const { return added; }

    // Queues the proxy for the next sync, once however often it is marked.
    void MarkChanged();
    bool changed() const { return dirty; }
    // Brings the collision object to the collider's current shape and pose.
    void Sync();
    // Whether the collider's description differs from the shape last built (for colliders whose
    // dimensions are plain fields).
    bool ShapeOutdated() const;
    // Keeps the queue's list of moving bodies in step with the collider's static flag.
    void StaticChanged();

    size_t index = 0;  // in the world's list of proxies

    static ColliderProxy* Of(const btCollisionObject* object) {
        return object ? static_cast<ColliderProxy*>(object->getUserPointer()) : nullptr;
    }

private:
    friend struct SyncQueue;
    void OnTransformChanged(bool parentChainChanged) override;
    void RebuildShape(const ColliderShape& description);
    void SettleInFixedSet();
    void LeaveWorld();
    void LeaveBodies();

    Collider& owner;
    SyncQueue& queue;
    btCollisionObject collisionObject;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    ColliderShape description;
    bool hasShape = false;
    bool added = false;
    bool dirty = false;
    int queueSlot = -1;
    int bodySlot = -1;
};

}  // namespace engine::detail
