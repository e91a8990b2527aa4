/*
 * Ends 2D movement through the entering character's CharacterMove2DQx; a character without that
 * ability is left alone.
 */
#include "character_template/Scripts/2DZone/ExitZone2DTriggerQx.h"

#include "character_template/Scripts/CharacterAbility/CharacterMove2DQx.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"

void ExitZone2DTriggerQx::OnCharacterEnter(engine::CharacterController& character) {
    if (auto* move2D = character.GetComponent<SimpleCharacter::CharacterMove2DQx>()) move2D->ExitZone2D();
}
