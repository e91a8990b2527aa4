/*
 * Launches the player when his character enters the trigger; characters without a player component
 * pass without effect.
 */
#include "game/Roller/JumpTrigger.h"

#include "engine/physics/CharacterController.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void JumpTrigger::OnCharacterEnter(engine::CharacterController& character) {
    if (PlayerBrk_Qv* player = character.GetComponent<PlayerBrk_Qv>()) player->SuperJump();
}

}  // namespace game
