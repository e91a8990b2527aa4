/*
 * Ties a collider's enabled time to its place in the physics world and passes shape or static
 * changes to its proxy, when it has one.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::OnEnable() {
    // Decided first, so the world receives the collider with its static flag current.
    DecideStatic();
    Runtime::Current().Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    // The world may already be gone here, so it is looked up without being required.
    if (auto* world = Runtime::Current().FindService<PhysicsWorld>()) world->Remove(*this);
}

void Collider::ShapeChanged() {
    if (proxy) proxy->MarkChanged();
}

void Collider::DecideStatic() {
    staticBody = !MovesItself() && attachedRigidbody() == nullptr;
    if (proxy) proxy->StaticChanged();
}

int Collider::layer() const { return gameObject().layer(); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

Bounds Collider::bounds() const {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    AppendWorldTriangles(vertices, indices);
    if (vertices.empty()) return Bounds(transform().position(), Vector3::zero);
    // Starting from a real vertex keeps the world origin out of the box.
    Bounds b(vertices.front(), Vector3::zero);
    for (const Vector3& v : vertices) b.Encapsulate(v);
    return b;
}

}  // namespace engine
