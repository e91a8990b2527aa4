/*
 * Screens the arguments of scene queries and passes them to the current runtime's PhysicsWorld. A
 * refused query returns before the world is fetched, so it costs no sync; the others go through
 * World(), which syncs first, and carry a filter made from the layer mask and the trigger choice.
 * The trigger default and the table of ignored layer pairs are globals of the process, not of a
 * runtime. The queries do not consult that table: a caller that wants it applied passes the result
 * of CollisionMask as its layer mask.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
bool g_queriesHitTriggers = true;
// Bit j of row i set: layers i and j ignore each other.
std::array<unsigned, LayerMask::kLayerCount> g_ignoredPairs{};

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

PhysicsWorld& World() {
    auto& world = Runtime::Current().Service<PhysicsWorld>();
    world.SyncTransforms();
    return world;
}

PhysicsWorld::Filter MakeFilter(int layerMask, QueryTriggerInteraction query) {
    PhysicsWorld::Filter f;
    f.layerMask = layerMask;
    // UseGlobal is resolved at each call, so a changed setting counts from the next query on. An
    // explicit choice overrides it.
    f.hitTriggers = query == QueryTriggerInteraction::Collide ||
                    (query == QueryTriggerInteraction::UseGlobal && g_queriesHitTriggers);
    return f;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Sizes must be numbers and not negative; NaN and negative sizes touch nothing.
bool Usable(float size) { return size >= 0.f && std::isfinite(size); }

// Unit direction and usable distance, or false when the cast can hit nothing (no direction, a negative or
// NaN distance, a point that is not finite).
bool PrepareCast(Vector3 origin, Vector3& direction, float& maxDistance) {
    const float length = direction.magnitude();
    // The negated comparisons also turn away NaN, which fails every comparison. An infinite
    // maxDistance passes, and the world clamps it.
    if (!Finite(origin) || !(length > 1e-6f) || !std::isfinite(length) || !(maxDistance >= 0.f)) return false;
    // Only the direction is scaled: (0, 0, 5) becomes (0, 0, 1), while maxDistance stays in world
    // units and does not grow with the vector's length.
    direction = direction / length;
    return true;
}
}  // namespace

bool Physics::queriesHitTriggers() { return g_queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { g_queriesHitTriggers = value; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // An index outside 0 to 31 changes nothing and logs nothing; the array accesses and shifts
    // below rely on the range.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return;
    const auto a = static_cast<size_t>(layer1), b = static_cast<size_t>(layer2);
    if (ignore) {
        // Both rows are written so that a lookup works in either order: for layers 4 and 9, row 4
        // gets bit 9 and row 9 gets bit 4. Passing the same layer twice makes it ignore itself.
        g_ignoredPairs[a] |= 1u << layer2;
        g_ignoredPairs[b] |= 1u << layer1;
    } else {
        g_ignoredPairs[a] &= ~(1u << layer2);
        g_ignoredPairs[b] &= ~(1u << layer1);
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (g_ignoredPairs[static_cast<size_t>(layer1)] >> layer2 & 1u) != 0;
}

int Physics::CollisionMask(int layer) {
    // An unknown layer has no row, so it counts as colliding with everything.
    if (!ValidLayer(layer)) return AllLayers;
    // The row holds the ignored layers, so its inverse holds the colliding ones: with only layer 5
    // ignored, the row is 32 and the result has every bit but bit 5.
    return static_cast<int>(~g_ignoredPairs[static_cast<size_t>(layer)]);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    // The other overload needs somewhere to write its hit; this one is dropped.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, query);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction query) {
    // PrepareCast normalises this function's own copy of the direction, so the caller's vector is
    // untouched. On a refused cast or a miss hitInfo keeps its old content.
    if (!PrepareCast(origin, direction, maxDistance)) return false;
    return World().Raycast(origin, direction, maxDistance, MakeFilter(layerMask, query), &hitInfo);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction query) {
    // A refused cast looks the same to the caller as one that met nothing: an empty list.
    if (!PrepareCast(origin, direction, maxDistance)) return {};
    return World().RaycastAll(origin, direction, maxDistance, MakeFilter(layerMask, query));
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction query) {
    // A radius of 0 is accepted; the world raises it to 1e-4, so the cast acts almost like a ray.
    if (!PrepareCast(origin, direction, maxDistance) || !Usable(radius)) return false;
    return World().SphereCast(origin, radius, direction, maxDistance, MakeFilter(layerMask, query), &hitInfo);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                          RaycastHit& hitInfo, float maxDistance, int layerMask,
                          QueryTriggerInteraction query) {
    // PrepareCast checks only the point it is given, so point2 needs its own test here.
    if (!Finite(point2) || !Usable(radius) || !PrepareCast(point1, direction, maxDistance)) return false;
    return World().CapsuleCast(point1, point2, radius, direction, maxDistance, MakeFilter(layerMask, query),
                               &hitInfo);
}

bool Physics::BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& hitInfo,
                      Quaternion orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction query) {
    if (!Finite(halfExtents) || !PrepareCast(center, direction, maxDistance)) return false;
    // The orientation need not be unit length, as the world normalises it.
    return World().BoxCast(center, halfExtents, orientation, direction, maxDistance,
                           MakeFilter(layerMask, query), &hitInfo);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction query) {
    // Overlaps have no direction or distance, so they skip PrepareCast and test their points
    // themselves.
    if (!Finite(position) || !Usable(radius)) return {};
    return World().OverlapSphere(position, radius, MakeFilter(layerMask, query));
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction query) {
    if (!Finite(center) || !Finite(halfExtents)) return {};
    return World().OverlapBox(center, halfExtents, orientation, MakeFilter(layerMask, query));
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int layerMask,
                                               QueryTriggerInteraction query) {
    if (!Finite(point0) || !Finite(point1) || !Usable(radius)) return {};
    return World().OverlapCapsule(point0, point1, radius, MakeFilter(layerMask, query));
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction query) {
    // Builds the full overlap list just to see whether it is empty, so it costs as much as the
    // overlap query. Triggers count too if the filter lets them in.
    return !OverlapSphere(position, radius, layerMask, query).empty();
}

bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask,
                           QueryTriggerInteraction query) {
    return !OverlapCapsule(start, end, radius, layerMask, query).empty();
}

// Calling this twice in a row is cheap: the first call empties the queue, and the second mainly
// compares the shapes of colliders that move themselves.
void Physics::SyncTransforms() { Runtime::Current().Service<PhysicsWorld>().SyncTransforms(); }

}  // namespace engine
