/*
 * Kills a living player on contact and, once Die calls back, logs his speed and jump, raises
 * OnKilled and opens the revive window, in that order.
 */
#include "game/Wave/WaveKill_Qv.h"

#include <string>

#include "engine/physics/CharacterController.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void WaveKill_Qv::OnCharacterEnter(engine::CharacterController& character) {
    PlayerBrk_Qv* player = character.GetComponent<PlayerBrk_Qv>();
    if (!player || !player->IsAlive) return;
    // The callback may outlast the player object, so it holds a Ref and gives up if that is empty.
    engine::Ref<PlayerBrk_Qv> caught(player);
    player->Die([caught] {
        if (!caught) return;
        GameAnalytics::Log("kill_player", {{"speed_", std::to_string(caught->UpdateValueSpeed())},
                                           {"jump", std::to_string(caught->UpdateValueJump())}});
        PlayerBrk_Qv::OnKilled.Invoke();
        HjExtension::GUI::GUIController::Ins().Open<ReviveGUI_Qv>();
    });
}

}  // namespace game
