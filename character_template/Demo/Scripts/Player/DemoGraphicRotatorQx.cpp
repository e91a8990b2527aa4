/*
 * Picks a facing and stores it as the rotator's target, leaving the gradual turn to the rotator's
 * own Update. A ladder takes precedence over movement, and with neither the previous target
 * stands. The time-scale keys are handled afterwards, whether or not a rotator is set.
 */
#include "character_template/Demo/Scripts/Player/DemoGraphicRotatorQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/Camera/CharacterRotatorQx.h"
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace SimpleCharacter::Demo {

using engine::Input;
using engine::KeyCode;
using engine::Quaternion;
using engine::Vector3;

void DemoGraphicRotatorQx::Update() {
    if (rotator && controller) {
        Quaternion target = rotator->targetRotation;
        if (!controller->IsActivated()) {
            // mid-climb: keep facing the ledge
        } else if (ladderCheck && ladderCheck->IsClimbingLadder()) {
            target = Quaternion::LookRotation(-ladderCheck->ladderNormal(), Vector3::up);
        } else if (controller->MoveDirection().magnitude() > 0.1f) {
            // At 0.1 or below the last facing is kept, so a stopping character does not swing
            // round and LookRotation gets no near-zero direction.
            target = Quaternion::LookRotation(controller->MoveDirection());
        }
        rotator->targetRotation = target;
    }
    if (!Input::debugShortcuts() || !Input::GetKey(KeyCode::F)) return;
    if (Input::GetKey(KeyCode::Alpha1)) engine::Time::SetTimeScale(0.1f);
    if (Input::GetKey(KeyCode::Alpha2)) engine::Time::SetTimeScale(1.f);
    if (Input::GetKey(KeyCode::Alpha3)) engine::Time::SetTimeScale(5.f);
}

}  // namespace SimpleCharacter::Demo
