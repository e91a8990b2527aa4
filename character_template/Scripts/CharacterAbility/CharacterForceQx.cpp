/*
 * Each Process rebuilds the environment force from nothing. SumForces adds the force of the ground
 * and of the touched areas, and notes whether one of them turns gravity off. That flag then zeroes
 * the fall speed and serves as the ability's lock.
 */
#include "character_template/Scripts/CharacterAbility/CharacterForceQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/EnvironmentForce/EnvironmentForceQx.h"
#include "character_template/Scripts/EnvironmentForce/ForceGroundQx.h"
#include "character_template/Scripts/Trigger/CharacterControllerTriggerQx.h"

namespace SimpleCharacter {

void CharacterForceQx::Init() { trigger = GetComponent<CharacterControllerTriggerQx>(); }

void CharacterForceQx::Process() {
    if (!controller) return;
    // SumForces also refreshes needDisableGravity, so it must run before the check below.
    controller->envForce = SumForces();
    if (needDisableGravity) controller->SetFallVelocity(0.f);
}

engine::Vector3 CharacterForceQx::SumForces() {
    // Cleared on each pass, so the lock is released once no contributing area asks for it.
    needDisableGravity = false;
    engine::Vector3 sum;
    const engine::Vector3 position = transform().position();
    // Forces add up, while a single area with disableGravity is enough to set the flag.
    const auto add = [&](const EnvironmentForceQx& area) {
        sum += area.GetForce(position);
        if (area.disableGravity) needDisableGravity = true;
    };
    if (engine::Collider* ground = controller->StandingGroundCollider(); ground && controller->nearGround()) {
        if (auto* forceGround = ground->gameObject().GetComponent<ForceGroundQx>()) add(*forceGround);
    }
    if (trigger) {
        for (const auto& collider : trigger->stayingColliders()) {
            if (!collider) continue;
            if (auto* area = collider->gameObject().GetComponent<EnvironmentForceQx>()) add(*area);
        }
    }
    return sum;
}

}  // namespace SimpleCharacter
