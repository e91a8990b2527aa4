/*
 * Starts the button's fill when a character enters and stops it on exit. A knocked-out player
 * starts nothing, while a character without the player component passes the check.
 */
#include "game/Gameplay/World Button/StartFillTriggerBrk_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void StartFillTriggerBrk_Qv::OnCharacterEnter(engine::CharacterController& character) {
    const PlayerBrk_Qv* player = character.GetComponent<PlayerBrk_Qv>();
    if (player && player->IsKnockedOut) return;
    if (button) button->StartFill();
}

void StartFillTriggerBrk_Qv::OnCharacterExit(engine::CharacterController& /*character*/) {
    if (button) button->StopFill();
}

}  // namespace game
