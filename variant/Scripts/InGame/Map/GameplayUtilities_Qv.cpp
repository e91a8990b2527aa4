/*
 * Computes knock-back in two independent steps: GetPushVector gives the blow's direction and size,
 * and GetSafePushPosition shortens a push that would run into a wall. Neither moves anything; the
 * caller applies the result.
 */
#include "variant/Scripts/InGame/Map/GameplayUtilities_Qv.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace variant {

using engine::Vector3;

namespace {
constexpr float kPushLength = 10.f;
constexpr float kPushLift = 1.f;
constexpr float kTinyLength = 0.00001f;
// Stops the pushed capsule just short of the wall rather than touching it.
constexpr float kWallGap = 0.01f;
}  // namespace

Vector3 GameplayUtilities_Qv::GetPushVector(const engine::Transform& target, const engine::Transform& agent) {
    const Vector3 a = agent.position();
    const Vector3 t = target.position();
    const float dx = t.x - a.x;
    const float dz = t.z - a.z;
    // Height is left out, so a target above or below is pushed no differently. Offsets of 3 in x
    // and 4 in z give length 5 and a push of (6, 1, 8).
    const float length = std::sqrt(dx * dx + dz * dz);
    // Guards the division below against a zero length.
    if (length <= kTinyLength) return {0.f, kPushLift, 0.f};
    return {dx / length * kPushLength, kPushLift, dz / length * kPushLength};
}

Vector3 GameplayUtilities_Qv::GetSafePushPosition(Vector3 position, Vector3 pushVector, float radius,
                                                  float height, engine::LayerMask layerMask) {
    const float length = pushVector.magnitude();
    const Vector3 direction = length > kTinyLength ? pushVector / length : Vector3::zero;
    // position is the capsule's foot: radius 0.5 and height 2 put the sphere centres 0.5 and 1.5
    // above it.
    engine::RaycastHit hit;
    // Trigger volumes are no walls: the push stops only at what would block the body.
    if (!engine::Physics::CapsuleCast(position + Vector3::up * radius,
                                      position + Vector3::up * (height - radius), radius, direction, hit,
                                      length, layerMask, engine::QueryTriggerInteraction::Ignore))
        return position + pushVector;
    const float distance = hit.distance - kWallGap;
    const engine::Collider* wall = hit.collider.get();
    engine::Debug::LogFormat("Safe distance {}: {}", wall ? wall->gameObject().name() : std::string("?"),
                             distance);
    // A wall nearer than the gap gives a negative distance, clamped so the body stays put instead
    // of moving backwards.
    return position + direction * std::max(distance, 0.f);
}

}  // namespace variant
