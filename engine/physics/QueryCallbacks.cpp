/*
 * Decides which colliders a Bullet query examines and gathers what it finds. Bullet asks
 * needsCollision about a broadphase proxy, which leads to Accepts, then hands narrow-phase results
 * to addSingleResult. Ray and sweep callbacks steer the remaining search by the fraction they
 * return, while overlaps collect one contact per collider.
 */
#include "engine/physics/QueryCallbacks.h"

#include <algorithm>

#include "engine/physics/BulletConversions.h"

namespace engine::detail {
namespace {
constexpr float kTouchTolerance = 1e-4f;

bool AcceptsHandle(const PhysicsWorld::Filter& filter, const btBroadphaseProxy* handle) {
    return handle &&
           Accepts(filter, ColliderProxy::Of(static_cast<const btCollisionObject*>(handle->m_clientObject)));
}

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}
}  // namespace

bool Accepts(const PhysicsWorld::Filter& filter, const ColliderProxy* proxy) {
    if (!proxy) return false;
    const Collider& c = proxy->collider();
    if (&c == filter.ignore || (c.isTrigger && !filter.hitTriggers)) return false;
    if (filter.onlyTriggers && !c.isTrigger) return false;
    const int layer = c.layer();
    // The range check comes first because shifting by a negative count or by 32 or more is
    // undefined. With layerMask 5, layer 2 gives 5 >> 2 = 1 and passes; layer 1 gives 2, whose low
    // bit is 0, and fails.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(filter.layerMask) >> layer & 1u);
}

bool ClosestRay::needsCollision(btBroadphaseProxy* proxy) const { return AcceptsHandle(filter, proxy); }

bool AllRays::needsCollision(btBroadphaseProxy* proxy) const { return AcceptsHandle(filter, proxy); }

// Returns m_closestHitFraction without lowering it, so Bullet does not shorten the ray and
// colliders farther along are still reported. A repeated hit on one object replaces its entry only
// when nearer: 0.3 replaces 0.6.
btScalar AllRays::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    const btVector3 n = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    m_collisionObject = r.m_collisionObject;
    for (auto& e : entries) {
        if (e.object == r.m_collisionObject) {
            if (r.m_hitFraction < e.fraction) e = {r.m_collisionObject, r.m_hitFraction, n};
            return m_closestHitFraction;
        }
    }
    entries.push_back({r.m_collisionObject, r.m_hitFraction, n});
    return m_closestHitFraction;
}

bool ClosestSweep::needsCollision(btBroadphaseProxy* proxy) const { return AcceptsHandle(filter, proxy); }

btScalar ClosestSweep::addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) {
    const btVector3 n = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
    // A contact the shape is already leaving does not stop it; nor, for queries, one it starts in.
    if (n.dot(direction) >= 0.f) return m_closestHitFraction;
    if (ignoreStartOverlap && r.m_hitFraction <= 0.f) return m_closestHitFraction;
    // Lowering the fraction limits the rest of the sweep to nearer hits. The early returns above
    // leave it alone, so a rejected contact cannot hide a farther one.
    m_closestHitFraction = r.m_hitFraction;
    m_hitCollisionObject = r.m_hitCollisionObject;
    m_hitNormalWorld = n;
    // Bullet gives this point in world space despite the field's name.
    m_hitPointWorld = r.m_hitPointLocal;
    return r.m_hitFraction;
}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
    if (!AcceptsHandle(filter, proxy)) return false;
    if (!selfCore) return true;
    const auto otherCore = ShapeCore::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!otherCore || !ShapeCore::ContactsSeeCores(*selfCore, *otherCore)) return true;
    // Only a definite false skips the pair; an undecided result goes on to the contact algorithm.
    const std::optional<bool> plain = ShapeCore::Touch(*selfCore, *otherCore, kTouchTolerance);
    return !plain || *plain;
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                           const btCollisionObjectWrapper* w1, int, int) {
    const float distance = cp.getDistance();
    if (distance > kTouchTolerance) return 0.f;
    const bool selfIsA = w0->getCollisionObject() == self;
    const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
    const ColliderProxy* proxy = ColliderProxy::Of(other);
    if (!Accepts(filter, proxy)) return 0.f;
    Collider* collider = &proxy->collider();
    // The normal on B points from B towards A.
    const Vector3 push = FromBt(selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
    // Distance is negative in overlap: -0.02 becomes depth 0.02, while a gap of 0.00005 is within
    // tolerance and counts as touching at depth 0.
    const float depth = std::max(-distance, 0.f);
    for (auto& c : contacts) {
        if (c.other == collider) {
            if (depth > c.depth) c = {collider, push, depth};
            return 0.f;
        }
    }
    contacts.push_back({collider, push, depth});
    return 0.f;
}

}  // namespace engine::detail
