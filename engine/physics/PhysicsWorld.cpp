#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/QueryCallbacks.h"
#include "engine/physics/ShapeCore.h"
#include "engine/physics/TriggerDispatcher.h"

namespace engine {

using detail::ColliderProxy;
using detail::ColliderShape;
using detail::FromBt;
using detail::ToBt;

namespace {
constexpr float kMaxCastDistance = 1e5f;

void FillHit(RaycastHit* hit, const ColliderProxy* proxy, Vector3 point, Vector3 normal, float distance) {
    if (!hit) return;
    hit->point = point;
    hit->normal = normal.normalized();
    hit->distance = distance;
    hit->collider = &proxy->collider();
    hit->transform = &proxy->collider().transform();
}

// A capsule between two sphere centres, standing in the pose that lines its axis up with them.
struct CapsuleBetween {
    btTransform pose;
    btCapsuleShape shape;
    CapsuleBetween(Vector3 p0, Vector3 p1, float radius)
        : pose(PoseAlong(p0, p1)), shape(std::max(radius, 1e-4f), (p1 - p0).magnitude()) {}
    static btTransform PoseAlong(Vector3 p0, Vector3 p1) {
        const Vector3 axis = p1 - p0;
        const Quaternion turn =
            axis.magnitude() > 1e-6f ? Quaternion::FromToRotation(Vector3::up, axis) : Quaternion::identity;
        return btTransform(ToBt(turn), ToBt((p0 + p1) * 0.5f));
    }
};

std::unique_ptr<btConvexShape> QueryBox(Vector3 halfExtents) {
    ColliderShape d;
    d.halfExtents = halfExtents;
    return detail::BuildConvexShape(d);
}

constexpr float kTouchTolerance = 1e-4f;

struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool touched = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= kTouchTolerance) touched = true;
        return 0.f;
    }
};

void SortByCreation(std::vector<Collider*>& colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}
}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache noPairs;  // queries only: the broadphase need not track overlapping pairs
    btDbvtBroadphase broadphase{&noPairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    detail::SyncQueue queue{&world, {}, {}, 0};
    std::vector<std::unique_ptr<ColliderProxy>> proxies;  // unordered; queries sort what they return
    std::vector<ColliderProxy*> selfMovers;  // their dimensions are fields, compared at each sync
    detail::TriggerDispatcher triggers;
    std::vector<Collider*> movingBodies;  // the room of each step's list, kept

    // Left immediate, the broadphase would search the tree for new pairs at every moved or added bounds,
    // only to drop them into the null cache; deferred, that search waits for a pair pass we never run.
    // Bounds that move are kept stretched ahead along their motion by a quarter of their size, so a body
    // walking or a wave rolling is put back into the tree every few steps instead of at each one; queries
    // test the shapes themselves, so the looser bounds change no answer.
    Impl() {
        broadphase.m_deferedcollide = true;
        broadphase.m_prediction = 0.5f;
    }

    void SyncQueued() {
        for (ColliderProxy* p : selfMovers) {
            if (!p->changed() && p->ShapeOutdated()) p->MarkChanged();
        }
        queue.Drain();
    }

    bool Sweep(btConvexShape& shape, const btTransform& start, Vector3 direction, float maxDistance,
               const Filter& filter, bool ignoreStartOverlap, RaycastHit* hit) {
        const float distance = std::min(maxDistance, kMaxCastDistance);
        btTransform end = start;
        end.setOrigin(start.getOrigin() + ToBt(direction * distance));
        detail::ClosestSweep cb(start.getOrigin(), end.getOrigin(), filter, ignoreStartOverlap);
        world.convexSweepTest(&shape, start, end, cb);
        if (!cb.hasHit()) return false;
        FillHit(hit, ColliderProxy::Of(cb.m_hitCollisionObject), FromBt(cb.m_hitPointWorld),
                FromBt(cb.m_hitNormalWorld), cb.m_closestHitFraction * distance);
        return true;
    }

    std::vector<Collider*> Overlap(btConvexShape& shape, const btTransform& pose, const Filter& filter) {
        detail::QueryObject query(shape, pose);
        return Touching(query.object, filter);
    }

    // Whether two objects touch. Convex pairs need only the distance between their cores against their
    // margins, which spares the penetration depth that a contact would compute; most pairs of boxes,
    // spheres and capsules are plainly apart or plainly into each other, which closest points show
    // without the solver. Others take the contact test.
    bool Touch(const btCollisionObject& a, const std::optional<detail::ShapeCore>& coreA,
               const btCollisionObject& b) {
        if (coreA) {
            if (const auto coreB = detail::ShapeCore::Of(b)) {
                if (const auto plain = detail::ShapeCore::Touch(*coreA, *coreB, kTouchTolerance))
                    return *plain;
            }
        }
        const btCollisionShape* shapeA = a.getCollisionShape();
        const btCollisionShape* shapeB = b.getCollisionShape();
        if (shapeA->isConvex() && shapeB->isConvex()) {
            const auto* convexA = static_cast<const btConvexShape*>(shapeA);
            const auto* convexB = static_cast<const btConvexShape*>(shapeB);
            btGjkEpaSolver2::sResults result;
            const btVector3 guess(1.f, 0.f, 0.f);
            if (btGjkEpaSolver2::Distance(convexA, a.getWorldTransform(), convexB, b.getWorldTransform(),
                                          guess, result)) {
                return result.distance - convexA->getMargin() - convexB->getMargin() <= kTouchTolerance;
            }
            if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
        }
        AnyContact contact;
        world.contactPairTest(const_cast<btCollisionObject*>(&a), const_cast<btCollisionObject*>(&b),
                              contact);
        return contact.touched;
    }

    // The colliders whose bounds meet a box and that the filter takes, the querying object left out, in
    // no set order. The broadphase's trees are walked on a stack kept from call to call: its own box test
    // sets up a stack on the heap for each tree at every call, a good part of a small query's cost.
    void Candidates(const btVector3& min, const btVector3& max, const Filter& filter,
                    const btCollisionObject* self, std::vector<const btCollisionObject*>& found) {
        found.clear();
        const btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
        for (const btDbvt& set : broadphase.m_sets) {
            if (!set.m_root) continue;
            walk.clear();
            walk.push_back(set.m_root);
            while (!walk.empty()) {
                const btDbvtNode* node = walk.back();
                walk.pop_back();
                if (!Intersect(node->volume, bounds)) continue;
                if (node->isinternal()) {
                    walk.push_back(node->childs[0]);
                    walk.push_back(node->childs[1]);
                    continue;
                }
                const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
                const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                if (object != self && detail::Accepts(filter, ColliderProxy::Of(object)))
                    found.push_back(object);
            }
        }
    }

    // Every collider the filter takes that touches the object, in creation order.
    std::vector<Collider*> Touching(const btCollisionObject& object, const Filter& filter) {
        btVector3 min;
        btVector3 max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        Candidates(min, max, filter, &object, candidates);
        const auto core = detail::ShapeCore::Of(object);
        std::vector<Collider*> out;
        for (const btCollisionObject* other : candidates) {
            if (Touch(object, core, *other)) out.push_back(&ColliderProxy::Of(other)->collider());
        }
        SortByCreation(out);
        return out;
    }

    std::vector<const btDbvtNode*> walk;
    std::vector<const btCollisionObject*> candidates;
};

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (auto& p : impl->proxies) p->collider().proxy = nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy) return;
    auto proxy = std::make_unique<ColliderProxy>(collider, impl->queue);
    proxy->index = impl->proxies.size();
    collider.proxy = proxy.get();
    if (collider.MovesItself()) impl->selfMovers.push_back(proxy.get());
    impl->proxies.push_back(std::move(proxy));
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderProxy* proxy = collider.proxy;
    if (!proxy) return;
    collider.proxy = nullptr;
    std::erase(impl->selfMovers, proxy);
    auto& proxies = impl->proxies;
    const size_t index = proxy->index;
    std::swap(proxies[index], proxies.back());
    proxies[index]->index = index;
    proxies.pop_back();
}

size_t PhysicsWorld::ColliderCount() const { return impl->proxies.size(); }

void PhysicsWorld::SyncTransforms() { impl->SyncQueued(); }

void PhysicsWorld::SyncCollider(Collider& collider) {
    if (collider.proxy) collider.proxy->Sync();
}

size_t PhysicsWorld::SyncCount() const { return impl->queue.syncCount; }

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const Filter& filter,
                           RaycastHit* hit) {
    const float distance = std::min(maxDistance, kMaxCastDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction * distance);
    detail::ClosestRay cb(from, to, filter);
    impl->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    FillHit(hit, ColliderProxy::Of(cb.m_collisionObject), FromBt(cb.m_hitPointWorld),
            FromBt(cb.m_hitNormalWorld), cb.m_closestHitFraction * distance);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 const Filter& filter) {
    const float distance = std::min(maxDistance, kMaxCastDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction * distance);
    detail::AllRays cb(filter);
    impl->world.rayTest(from, to, cb);
    std::vector<RaycastHit> hits;
    for (const auto& e : cb.entries) {
        RaycastHit h;
        const float d = e.fraction * distance;
        FillHit(&h, ColliderProxy::Of(e.object), origin + direction * d, FromBt(e.normal), d);
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              const Filter& filter, RaycastHit* hit) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return impl->Sweep(sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), direction, maxDistance,
                       filter, !filter.keepStartContacts, hit);
}

bool PhysicsWorld::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                               float maxDistance, const Filter& filter, RaycastHit* hit) {
    CapsuleBetween capsule(point1, point2, radius);
    return impl->Sweep(capsule.shape, capsule.pose, direction, maxDistance, filter, !filter.keepStartContacts,
                       hit);
}

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Quaternion orientation, Vector3 direction,
                           float maxDistance, const Filter& filter, RaycastHit* hit) {
    auto box = QueryBox(halfExtents);
    return impl->Sweep(*box, btTransform(ToBt(orientation.normalized()), ToBt(center)), direction,
                       maxDistance, filter, !filter.keepStartContacts, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, const Filter& filter) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return impl->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), filter);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                const Filter& filter) {
    auto box = QueryBox(halfExtents);
    return impl->Overlap(*box, btTransform(ToBt(orientation.normalized()), ToBt(center)), filter);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                                    const Filter& filter) {
    CapsuleBetween capsule(point0, point1, radius);
    return impl->Overlap(capsule.shape, capsule.pose, filter);
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::Contacts(const Collider& collider, const Filter& filter) {
    ColliderProxy* proxy = collider.proxy;
    if (!proxy || !proxy->inWorld()) return {};
    detail::OverlapCollector cb(filter, &proxy->object());
    impl->world.contactTest(&proxy->object(), cb);
    std::sort(cb.contacts.begin(), cb.contacts.end(), [](const Contact& a, const Contact& b) {
        return a.other->GetInstanceID() < b.other->GetInstanceID();
    });
    return cb.contacts;
}

std::vector<Collider*> PhysicsWorld::Touching(const Collider& collider, const Filter& filter) {
    ColliderProxy* proxy = collider.proxy;
    if (!proxy || !proxy->inWorld()) return {};
    return impl->Touching(proxy->object(), filter);
}

void PhysicsWorld::RunPhase(FramePhase /*phase*/) {
    SyncTransforms();
    std::vector<Collider*>& bodies = impl->movingBodies;
    bodies.clear();
    for (ColliderProxy* p : impl->queue.bodies) {
        if (p->inWorld()) bodies.push_back(&p->collider());
    }
    impl->triggers.Dispatch(*this, bodies);
}

}  // namespace engine
