#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace detail {
// The world's side of one collider: its collision object and the shape built from its last description.
struct ColliderProxy {
    Collider* collider = nullptr;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    ColliderShape description;
    bool hasShape = false;
    bool inWorld = false;
    bool trigger = false;
    int layer = 0;
    // The pose inputs of a root transform at the last sync: unchanged, the pose need not be recomputed.
    bool rootPoseKnown = false;
    Vector3 rootPosition;
    Quaternion rootRotation;
};
}  // namespace detail

namespace {
using detail::ColliderProxy;
using detail::ColliderShape;

constexpr float kMaxCastDistance = 1e5f;
constexpr float kTouchTolerance = 1e-4f;

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

ColliderProxy* ProxyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderProxy*>(object->getUserPointer()) : nullptr;
}

bool Accepts(const PhysicsWorld::Filter& filter, const ColliderProxy* proxy) {
    if (!proxy || proxy->collider == filter.ignore) return false;
    if (proxy->trigger && !filter.hitTriggers) return false;
    return proxy->layer >= 0 && proxy->layer < 32 &&
           (static_cast<unsigned>(filter.layerMask) >> proxy->layer & 1u);
}

bool AcceptsHandle(const PhysicsWorld::Filter& filter, const btBroadphaseProxy* handle) {
    return handle && Accepts(filter, ProxyOf(static_cast<const btCollisionObject*>(handle->m_clientObject)));
}

void FillHit(RaycastHit* hit, const ColliderProxy* proxy, Vector3 point, Vector3 normal, float distance) {
    if (!hit) return;
    hit->point = point;
    hit->normal = normal.normalized();
    hit->distance = distance;
    hit->collider = proxy->collider;
    hit->transform = &proxy->collider->transform();
}

std::unique_ptr<btCollisionShape> BuildConvex(const ColliderShape& d) {
    switch (d.kind) {
        case ColliderShape::Kind::Box: {
            const Vector3 he = Vector3::Max(d.halfExtents, Vector3(1e-4f, 1e-4f, 1e-4f));
            auto box = std::make_unique<btBoxShape>(ToBt(he));
            const float smallest = Mathf::Min({he.x, he.y, he.z});
            if (smallest < 0.04f) box->setMargin(smallest * 0.5f);
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(d.radius, 1e-4f));
        case ColliderShape::Kind::Capsule: {
            const float r = std::max(d.radius, 1e-4f);
            const float cylinder = std::max(d.height - 2.f * r, 0.f);
            if (d.direction == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (d.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShape::Kind::Mesh:
            break;
    }
    return nullptr;
}

// A transient shape for a query, standing free of the world.
struct QueryObject {
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
    QueryObject(std::unique_ptr<btConvexShape> s, const btTransform& pose) : shape(std::move(s)) {
        object.setCollisionShape(shape.get());
        object.setWorldTransform(pose);
    }
};

// A capsule between two sphere centres: its shape and the pose that lines its axis up with them.
std::unique_ptr<btConvexShape> CapsuleBetween(Vector3 p0, Vector3 p1, float radius, btTransform& pose) {
    const Vector3 axis = p1 - p0;
    const float length = axis.magnitude();
    const Quaternion turn =
        length > 1e-6f ? Quaternion::FromToRotation(Vector3::up, axis) : Quaternion::identity;
    pose = btTransform(ToBt(turn), ToBt((p0 + p1) * 0.5f));
    return std::make_unique<btCapsuleShape>(std::max(radius, 1e-4f), length);
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    const PhysicsWorld::Filter& filter;
    ClosestRay(const btVector3& from, const btVector3& to, const PhysicsWorld::Filter& f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return AcceptsHandle(filter, proxy); }
};

struct AllRays : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::Filter& filter;
    struct Entry {
        const btCollisionObject* object;
        btScalar fraction;
        btVector3 normal;
    };
    std::vector<Entry> entries;
    explicit AllRays(const PhysicsWorld::Filter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return AcceptsHandle(filter, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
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
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsWorld::Filter& filter;
    btVector3 direction;
    bool ignoreStartOverlap;
    ClosestSweep(const btVector3& from, const btVector3& to, const PhysicsWorld::Filter& f, bool ignoreStart)
        : ClosestConvexResultCallback(from, to),
          filter(f),
          direction((to - from).normalized()),
          ignoreStartOverlap(ignoreStart) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return AcceptsHandle(filter, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A contact the shape is already leaving does not stop it; nor, for queries, one it starts in.
        if (n.dot(direction) >= 0.f) return m_closestHitFraction;
        if (ignoreStartOverlap && r.m_hitFraction <= 0.f) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_hitCollisionObject = r.m_hitCollisionObject;
        m_hitNormalWorld = n;
        m_hitPointWorld = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld::Filter& filter;
    const btCollisionObject* self;
    std::vector<PhysicsWorld::Contact> contacts;
    OverlapCollector(const PhysicsWorld::Filter& f, const btCollisionObject* s) : filter(f), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return AcceptsHandle(filter, proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const float distance = cp.getDistance();
        if (distance > kTouchTolerance) return 0.f;
        const bool selfIsA = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderProxy* proxy = ProxyOf(other);
        if (!Accepts(filter, proxy)) return 0.f;
        // The normal on B points from B towards A.
        const Vector3 push = FromBt(selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        const float depth = std::max(-distance, 0.f);
        for (auto& c : contacts) {
            if (c.other == proxy->collider) {
                if (depth > c.depth) c = {proxy->collider, push, depth};
                return 0.f;
            }
        }
        contacts.push_back({proxy->collider, push, depth});
        return 0.f;
    }
};

bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBits(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

bool IsMovingBody(const Collider& c) {
    return dynamic_cast<const CharacterController*>(&c) != nullptr || c.attachedRigidbody() != nullptr;
}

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
    std::vector<std::unique_ptr<ColliderProxy>> proxies;

    struct TriggerPair {
        Ref<Collider> a, b;
        int idA = 0, idB = 0;
        bool operator<(const TriggerPair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool SameKey(const TriggerPair& o) const { return idA == o.idA && idB == o.idB; }
    };
    std::vector<TriggerPair> triggerPairs;  // sorted by key

    ~Impl() {
        for (auto& p : proxies) {
            if (p->inWorld) world.removeCollisionObject(&p->object);
        }
    }

    void RebuildShape(ColliderProxy& p, const ColliderShape& d) {
        if (p.inWorld) {
            world.removeCollisionObject(&p.object);
            p.inWorld = false;
        }
        p.shape.reset();
        p.meshArray.reset();
        p.description = d;
        p.hasShape = true;
        if (d.kind == ColliderShape::Kind::Mesh) {
            const auto* mesh = dynamic_cast<const MeshCollider*>(p.collider);
            if (!mesh || mesh->triangles().empty()) return;
            p.meshVertices.clear();
            for (const Vector3& v : mesh->vertices()) {
                p.meshVertices.insert(p.meshVertices.end(), {v.x, v.y, v.z});
            }
            p.meshIndices = mesh->triangles();
            p.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(p.meshIndices.size() / 3), p.meshIndices.data(),
                3 * static_cast<int>(sizeof(int)), static_cast<int>(mesh->vertices().size()),
                p.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
            auto shape = std::make_unique<btBvhTriangleMeshShape>(p.meshArray.get(), true);
            shape->setLocalScaling(ToBt(d.meshScale));
            p.shape = std::move(shape);
        } else {
            p.shape = BuildConvex(d);
        }
        p.object.setCollisionShape(p.shape.get());
    }

    void Sync(ColliderProxy& p) {
        const Collider& c = *p.collider;
        const ColliderShape d = c.Shape();
        if (!p.hasShape || !d.SameAs(p.description)) RebuildShape(p, d);
        p.trigger = c.isTrigger;
        p.layer = c.layer();
        if (!p.shape) return;
        const Transform& t = c.transform();
        const bool root = t.parent() == nullptr;
        if (root && p.rootPoseKnown && p.inWorld && SameBits(t.localPosition(), p.rootPosition) &&
            SameBits(t.localRotation(), p.rootRotation)) {
            return;
        }
        p.rootPoseKnown = root;
        p.rootPosition = t.localPosition();
        p.rootRotation = t.localRotation();
        btTransform pose;
        if (d.upright) {
            pose = btTransform(btQuaternion::getIdentity(),
                               ToBt(t.position() + Vector3::Scale(d.center, t.lossyScale())));
        } else {
            pose = btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(d.center)));
        }
        if (!p.inWorld) {
            p.object.setWorldTransform(pose);
            world.addCollisionObject(&p.object);
            p.inWorld = true;
        } else if (!(p.object.getWorldTransform() == pose)) {
            p.object.setWorldTransform(pose);
            world.updateSingleAabb(&p.object);
        }
    }

    bool Sweep(btConvexShape& shape, const btTransform& start, Vector3 direction, float maxDistance,
               const Filter& filter, bool ignoreStartOverlap, RaycastHit* hit) {
        const float distance = std::min(maxDistance, kMaxCastDistance);
        btTransform end = start;
        end.setOrigin(start.getOrigin() + ToBt(direction * distance));
        ClosestSweep cb(start.getOrigin(), end.getOrigin(), filter, ignoreStartOverlap);
        world.convexSweepTest(&shape, start, end, cb);
        if (!cb.hasHit()) return false;
        FillHit(hit, ProxyOf(cb.m_hitCollisionObject), FromBt(cb.m_hitPointWorld),
                FromBt(cb.m_hitNormalWorld), cb.m_closestHitFraction * distance);
        return true;
    }

    std::vector<Collider*> Overlap(std::unique_ptr<btConvexShape> shape, const btTransform& pose,
                                   const Filter& filter) {
        QueryObject query(std::move(shape), pose);
        OverlapCollector cb(filter, &query.object);
        world.contactTest(&query.object, cb);
        std::vector<Collider*> out;
        out.reserve(cb.contacts.size());
        for (const auto& c : cb.contacts) out.push_back(c.other);
        SortByCreation(out);
        return out;
    }
};

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() {
    for (auto& p : impl->proxies) p->collider->proxy = nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy) return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->object.setUserPointer(proxy.get());
    collider.proxy = proxy.get();
    impl->Sync(*proxy);
    impl->proxies.push_back(std::move(proxy));
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderProxy* proxy = collider.proxy;
    if (!proxy) return;
    if (proxy->inWorld) impl->world.removeCollisionObject(&proxy->object);
    collider.proxy = nullptr;
    std::erase_if(impl->proxies, [proxy](const auto& p) { return p.get() == proxy; });
}

size_t PhysicsWorld::ColliderCount() const { return impl->proxies.size(); }

void PhysicsWorld::SyncTransforms() {
    for (auto& p : impl->proxies) impl->Sync(*p);
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    if (collider.proxy) impl->Sync(*collider.proxy);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, const Filter& filter,
                           RaycastHit* hit) {
    const float distance = std::min(maxDistance, kMaxCastDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction * distance);
    ClosestRay cb(from, to, filter);
    impl->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    FillHit(hit, ProxyOf(cb.m_collisionObject), FromBt(cb.m_hitPointWorld), FromBt(cb.m_hitNormalWorld),
            cb.m_closestHitFraction * distance);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 const Filter& filter) {
    const float distance = std::min(maxDistance, kMaxCastDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction * distance);
    AllRays cb(filter);
    impl->world.rayTest(from, to, cb);
    std::vector<RaycastHit> hits;
    for (const auto& e : cb.entries) {
        RaycastHit h;
        const float d = e.fraction * distance;
        FillHit(&h, ProxyOf(e.object), origin + direction * d, FromBt(e.normal), d);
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
    btTransform pose;
    auto capsule = CapsuleBetween(point1, point2, radius, pose);
    return impl->Sweep(*capsule, pose, direction, maxDistance, filter, !filter.keepStartContacts, hit);
}

bool PhysicsWorld::BoxCast(Vector3 center, Vector3 halfExtents, Quaternion orientation, Vector3 direction,
                           float maxDistance, const Filter& filter, RaycastHit* hit) {
    ColliderShape d;
    d.halfExtents = halfExtents;
    auto box = BuildConvex(d);
    return impl->Sweep(static_cast<btConvexShape&>(*box),
                       btTransform(ToBt(orientation.normalized()), ToBt(center)), direction, maxDistance,
                       filter, !filter.keepStartContacts, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, const Filter& filter) {
    return impl->Overlap(std::make_unique<btSphereShape>(std::max(radius, 1e-4f)),
                         btTransform(btQuaternion::getIdentity(), ToBt(center)), filter);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                const Filter& filter) {
    ColliderShape d;
    d.halfExtents = halfExtents;
    std::unique_ptr<btConvexShape> box(static_cast<btConvexShape*>(BuildConvex(d).release()));
    return impl->Overlap(std::move(box), btTransform(ToBt(orientation.normalized()), ToBt(center)), filter);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                                    const Filter& filter) {
    btTransform pose;
    auto capsule = CapsuleBetween(point0, point1, radius, pose);
    return impl->Overlap(std::move(capsule), pose, filter);
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::Contacts(const Collider& collider, const Filter& filter) {
    ColliderProxy* proxy = collider.proxy;
    if (!proxy || !proxy->inWorld) return {};
    OverlapCollector cb(filter, &proxy->object);
    impl->world.contactTest(&proxy->object, cb);
    std::sort(cb.contacts.begin(), cb.contacts.end(), [](const Contact& a, const Contact& b) {
        return a.other->GetInstanceID() < b.other->GetInstanceID();
    });
    return cb.contacts;
}

void PhysicsWorld::RunPhase(FramePhase /*phase*/) { RunTriggers(); }

void PhysicsWorld::RunTriggers() {
    SyncTransforms();
    std::vector<Impl::TriggerPair> current;
    std::vector<Collider*> bodies;
    for (auto& p : impl->proxies) {
        if (p->inWorld && IsMovingBody(*p->collider)) bodies.push_back(p->collider);
    }
    for (Collider* body : bodies) {
        Filter filter;
        filter.layerMask = Physics::CollisionMask(body->layer());
        filter.ignore = body;
        for (const Contact& c : Contacts(*body, filter)) {
            if (!body->isTrigger && !c.other->isTrigger) continue;
            if (&c.other->gameObject() == &body->gameObject()) continue;
            Collider* a = body;
            Collider* b = c.other;
            if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
            current.push_back({a, b, a->GetInstanceID(), b->GetInstanceID()});
        }
    }
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end(),
                              [](const auto& x, const auto& y) { return x.SameKey(y); }),
                  current.end());

    using Hook = void (*)(Component&, Collider&);
    const auto notify = [](Collider& self, Collider& other, Hook hook) {
        GameObject& go = self.gameObject();
        if (!go.activeInHierarchy()) return;
        std::vector<Ref<Component>> targets;
        for (const auto& c : go.Components()) targets.emplace_back(c.get());
        for (auto& t : targets) {
            if (t && other.IsAlive()) hook(*t, other);
        }
    };
    const auto both = [&](const Impl::TriggerPair& pair, Hook hook) {
        if (!pair.a || !pair.b) return;
        notify(*pair.a, *pair.b, hook);
        if (pair.a && pair.b) notify(*pair.b, *pair.a, hook);
    };

    std::vector<Impl::TriggerPair> previous = std::move(impl->triggerPairs);
    impl->triggerPairs = current;
    for (const auto& pair : current) {
        const bool known = std::binary_search(previous.begin(), previous.end(), pair);
        both(pair, known ? &ComponentHooks::TriggerStay : &ComponentHooks::TriggerEnter);
    }
    for (const auto& pair : previous) {
        if (!std::binary_search(current.begin(), current.end(), pair))
            both(pair, &ComponentHooks::TriggerExit);
    }
}

}  // namespace engine
