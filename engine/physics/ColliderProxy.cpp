/*
 * Keeps one Bullet collision object in step with one collider. A transform change only marks the
 * proxy and puts it in the shared queue; Drain later calls Sync, which rebuilds the shape if its
 * description differs and then adds the object to the world or moves it there. The queue's lists
 * hold bare pointers and each proxy remembers its own slots in them, so every change to a list
 * must keep those slots right.
 */
#include "engine/physics/ColliderProxy.h"

#include "engine/physics/BulletConversions.h"
#include "engine/physics/MeshCollider.h"

namespace engine::detail {

void SyncQueue::Drain() {
    // The size is read again on each pass and no iterator is held, so an entry appended while a
    // Sync runs is handled in the same drain.
    for (size_t i = 0; i < pending.size(); ++i) {
        ColliderProxy* p = pending[i];
        if (!p) continue;
        // Cleared before Sync: a proxy marked again during its own Sync then gets a new entry,
        // where the old slot would make MarkChanged skip it.
        p->queueSlot = -1;
        if (p->dirty) p->Sync();
    }
    pending.clear();
}

ColliderProxy::ColliderProxy(Collider& collider, SyncQueue& syncQueue) : owner(collider), queue(syncQueue) {
    collisionObject.setUserPointer(this);
    // From here on transform changes reach this proxy, so the destructor has to take the observer
    // off again.
    owner.transform().AddObserver(*this);
    StaticChanged();
    MarkChanged();
}

ColliderProxy::~ColliderProxy() {
    owner.transform().RemoveObserver(*this);
    // The entry is nulled, not erased, because erasing would shift the slots the other queued
    // proxies remember.
    if (queueSlot >= 0) queue.pending[static_cast<size_t>(queueSlot)] = nullptr;
    LeaveBodies();
    LeaveWorld();
}

void ColliderProxy::MarkChanged() {
    dirty = true;
    // One entry is enough, since Drain looks at the flag only when it reaches the slot.
    if (queueSlot >= 0) return;
    queueSlot = static_cast<int>(queue.pending.size());
    queue.pending.push_back(this);
}

void ColliderProxy::StaticChanged() {
    if (owner.isStatic()) {
        LeaveBodies();
    } else if (bodySlot < 0) {
        bodySlot = static_cast<int>(queue.bodies.size());
        queue.bodies.push_back(this);
    }
}

void ColliderProxy::LeaveBodies() {
    if (bodySlot < 0) return;
    auto& bodies = queue.bodies;
    const auto slot = static_cast<size_t>(bodySlot);
    // The last entry fills the gap: with four bodies and slot 1 leaving, the body from slot 3
    // moves to 1 and is told so. If this proxy is itself the last, it is written onto itself,
    // which is why its own slot is reset only at the end.
    bodies[slot] = bodies.back();
    bodies[slot]->bodySlot = bodySlot;
    bodies.pop_back();
    bodySlot = -1;
}

void ColliderProxy::OnTransformChanged(bool parentChainChanged) {
    // A new parent may bring or take away a rigidbody.
    if (parentChainChanged) owner.DecideStatic();
    MarkChanged();
}

bool ColliderProxy::ShapeOutdated() const { return !hasShape || !owner.Shape().SameAs(description); }

void ColliderProxy::LeaveWorld() {
    if (!added) return;
    queue.world->removeCollisionObject(&collisionObject);
    added = false;
}

void ColliderProxy::RebuildShape(const ColliderShape& d) {
    // The world must not hold the object while its shape is freed; Sync adds it again with the new
    // bounds.
    LeaveWorld();
    // The shape goes before the array, as a Bullet triangle mesh shape points into its mesh data.
    shape.reset();
    meshArray.reset();
    description = d;
    hasShape = true;
    if (d.kind == ColliderShape::Kind::Mesh) {
        const auto* mesh = dynamic_cast<const MeshCollider*>(&owner);
        // With no triangles the shape stays null and Sync stops before adding the object, until a
        // description that differs arrives.
        if (!mesh || mesh->triangles().empty()) return;
        meshVertices.clear();
        for (const Vector3& v : mesh->vertices()) meshVertices.insert(meshVertices.end(), {v.x, v.y, v.z});
        meshIndices = mesh->triangles();
        // Bullet keeps pointers to these buffers and does not copy them, so they are members that
        // live as long as the shape. Six indices make two triangles.
        meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(meshIndices.size() / 3), meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(mesh->vertices().size()), meshVertices.data(),
            3 * static_cast<int>(sizeof(btScalar)));
        auto triangles = std::make_unique<btBvhTriangleMeshShape>(meshArray.get(), true);
        triangles->setLocalScaling(ToBt(d.meshScale));
        shape = std::move(triangles);
    } else {
        shape = BuildConvexShape(d);
    }
    collisionObject.setCollisionShape(shape.get());
}

void ColliderProxy::Sync() {
    // Cleared first, so a change marked while this runs is not wiped out at the end.
    dirty = false;
    ++queue.syncCount;
    const ColliderShape d = owner.Shape();
    if (!hasShape || !d.SameAs(description)) RebuildShape(d);
    if (!shape) return;
    const Transform& t = owner.transform();
    btTransform pose;
    if (d.upright) {
        // The centre is scaled but not turned: at position (5, 0, 0) with centre (0, 1, 0) and
        // scale 2 the shape stands at (5, 2, 0) whatever the rotation.
        pose = btTransform(btQuaternion::getIdentity(),
                           ToBt(t.position() + Vector3::Scale(d.center, t.lossyScale())));
    } else {
        pose = btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(d.center)));
    }
    // A rebuilt shape also comes through here, because RebuildShape took the object out of the
    // world.
    if (!added) {
        // The pose is set before the add, which computes the broadphase bounds from it.
        collisionObject.setWorldTransform(pose);
        queue.world->addCollisionObject(&collisionObject);
        added = true;
        if (owner.isStatic()) SettleInFixedSet();
    } else if (!(collisionObject.getWorldTransform() == pose)) {
        collisionObject.setWorldTransform(pose);
        queue.world->updateSingleAabb(&collisionObject);
    }
}

namespace {
// The broadphase's stage lists, kept as its own pair pass keeps them.
void ListAppend(btDbvtProxy* item, btDbvtProxy*& list) {
    // The new item becomes the head: links[0] points to the previous item, links[1] to the next.
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list) list->links[0] = item;
    list = item;
}
void ListRemove(btDbvtProxy* item, btDbvtProxy*& list) {
    if (item->links[0]) {
        item->links[0]->links[1] = item->links[1];
    } else {
        // No previous item means this one is the head, so the list itself must move on.
        list = item->links[1];
    }
    if (item->links[1]) item->links[1]->links[0] = item->links[0];
}
}  // namespace

// A collider that stays put joins the broadphase's fixed tree at once, as the pair pass (which we never
// run) would have moved it there: walks through the moving tree, and the re-insertions of moved bounds
// into it, then pass over the many still colliders of a scene. Should it move after all, the broadphase
// takes it back into the moving tree itself.
void ColliderProxy::SettleInFixedSet() {
    auto* broadphase = static_cast<btDbvtBroadphase*>(queue.world->getBroadphase());
    auto* proxy = static_cast<btDbvtProxy*>(collisionObject.getBroadphaseHandle());
    // This stage marks a proxy that is already in the fixed set.
    if (!proxy || proxy->stage == btDbvtBroadphase::STAGECOUNT) return;
    // The list and leaf removals need the old stage and leaf, so both come before those fields are
    // overwritten.
    ListRemove(proxy, broadphase->m_stageRoots[proxy->stage]);
    broadphase->m_sets[0].remove(proxy->leaf);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    proxy->leaf = broadphase->m_sets[1].insert(bounds, proxy);
    proxy->stage = btDbvtBroadphase::STAGECOUNT;
    ListAppend(proxy, broadphase->m_stageRoots[btDbvtBroadphase::STAGECOUNT]);
}

}  // namespace engine::detail
