/*
 * Forwards entering and leaving to the player component, which keeps the steal state itself.
 * Characters without that component pass through with no effect here.
 */
#include "game/Gameplay/Worker/Generator/StealZoneBrk_Qv.h"

#include "engine/physics/CharacterController.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void StealZoneBrk_Qv::OnCharacterEnter(engine::CharacterController& character) {
    if (auto* player = character.GetComponent<PlayerBrk_Qv>()) player->EnterStealZone();
}

void StealZoneBrk_Qv::OnCharacterExit(engine::CharacterController& character) {
    if (auto* player = character.GetComponent<PlayerBrk_Qv>()) player->ExitStealZone();
}

}  // namespace game
