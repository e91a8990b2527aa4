/*
 * Stateless helpers for pushing characters and for drawing a random value from part of a range.
 * GetSafePushPosition takes both the direction and the distance from one vector, so the unit
 * vector of GetPushVector means a push of one unit unless it is scaled first. No call depends on
 * an earlier one.
 */
#include "game/Gameplay/Manager/GameplayUtilitiesBrk_Qv.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace game {

namespace {
constexpr float kTooShort = 1e-5f;
// Stops a pushed capsule this far before the obstacle, so it does not start its next move inside it.
constexpr float kSkin = 0.01f;
// The capsule is cast a metre above the feet, over the step the ground itself would make.
constexpr engine::Vector3 kLift{0.f, 1.f, 0.f};
}  // namespace

engine::Vector3 GameplayUtilitiesBrk_Qv::GetPushVector(const engine::Transform& target,
                                                       const engine::Transform& agent) {
    // Height is dropped before normalising: an offset of (3, 5, 4) has the flat length 5 and gives
    // (0.6, 0, 0.8).
    const engine::Vector3 d = target.position() - agent.position();
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    if (length <= kTooShort) return engine::Vector3::zero;
    return {d.x / length, 0.f, d.z / length};
}

engine::Vector3 GameplayUtilitiesBrk_Qv::GetSafePushPosition(engine::Vector3 position,
                                                             engine::Vector3 pushVector, float radius,
                                                             float height, int layerMask) {
    const float distance = pushVector.magnitude();
    const engine::Vector3 direction = distance > kTooShort ? pushVector / distance : engine::Vector3::zero;
    // These are the centres of the capsule's end spheres, not its tips. With feet at y 0, radius
    // 0.5 and height 2 they lie at 1.5 and 2.5 after the lift.
    const engine::Vector3 bottom = position + engine::Vector3::up * radius + kLift;
    const engine::Vector3 top = position + engine::Vector3::up * (height - radius) + kLift;
    engine::RaycastHit hit;
    if (engine::Physics::CapsuleCast(bottom, top, radius, direction, hit, distance, layerMask)) {
        engine::Debug::Log("Hit: " + (hit.collider ? hit.collider->gameObject().name() : std::string()));
        // The max keeps a hit nearer than the skin from moving the character backwards.
        return position + direction * std::max(0.f, hit.distance - kSkin);
    }
    return position + pushVector;
}

float GameplayUtilitiesBrk_Qv::GetRandomInSegmentRange(float a, float b, int segments, int i, int j) {
    if (segments <= 0) return a;
    const float width = (b - a) / static_cast<float>(segments);
    // Needs at least one segment, since std::clamp is undefined when its upper bound is below the
    // lower one.
    i = std::clamp(i, 0, segments - 1);
    j = std::clamp(j, 0, segments - 1);
    // For [0, 10] in 5 segments with i = 3 and j = 1, the width is 2 and the draw lies between 2
    // and 8.
    const float low = a + width * static_cast<float>(std::min(i, j));
    const float high = a + width * static_cast<float>(std::max(i, j) + 1);
    return engine::Random::Range(low, high);
}

}  // namespace game
