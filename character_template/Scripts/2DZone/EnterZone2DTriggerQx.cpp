/*
 * Finds the 2D movement ability on a character and hands it the zone's transform and view angles
 * on entry, or ends its 2D movement on exit. Characters without that ability are ignored.
 */
#include "character_template/Scripts/2DZone/EnterZone2DTriggerQx.h"

#include "character_template/Scripts/CharacterAbility/CharacterMove2DQx.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"

void EnterZone2DTriggerQx::OnCharacterEnter(engine::CharacterController& character) {
    auto* move2D = character.GetComponent<SimpleCharacter::CharacterMove2DQx>();
    if (!move2D) return;
    SimpleCharacter::Zone2DQx* target = zone.get();
    if (!target) {
        engine::Debug::LogWarning(name() + ": a 2D-zone trigger without its zone");
        return;
    }
    // Without a lookDir, the zone's own rotation serves as the camera view.
    const engine::Vector3 look =
        target->lookDir ? target->lookDir->eulerAngles() : target->transform().eulerAngles();
    move2D->EnterZone2D(target->transform(), look);
}

void EnterZone2DTriggerQx::OnCharacterExit(engine::CharacterController& character) {
    if (auto* move2D = character.GetComponent<SimpleCharacter::CharacterMove2DQx>()) move2D->ExitZone2D();
}
