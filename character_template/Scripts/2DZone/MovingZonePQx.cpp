/*
 * Parents an entering character to this transform so the platform's motion carries it, and on exit
 * has its motion core reparent it to its configured root.
 */
#include "character_template/Scripts/2DZone/MovingZonePQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"

void MovingZonePQx::OnCharacterEnter(engine::CharacterController& character) {
    character.transform().SetParent(transform());
}

void MovingZonePQx::OnCharacterExit(engine::CharacterController& character) {
    if (auto* motion = character.GetComponent<SimpleCharacter::SimpleCharacterControllerQx>())
        motion->BackToRoot();
}
