/*
 * Kills a living player who enters the volume and leaves the rest to the callback given to Die,
 * which logs the death, raises OnKilled and opens the revive screen, in that order.
 */
#include "game/Lava/LavaKillVolume.h"

#include <string>

#include "engine/physics/CharacterController.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void LavaKillVolume::OnCharacterEnter(engine::CharacterController& character) {
    PlayerBrk_Qv* player = character.GetComponent<PlayerBrk_Qv>();
    // Other characters are ignored, and so is a player already dead, who would otherwise be killed
    // and logged again.
    if (!player || !player->IsAlive) return;
    const engine::Ref<PlayerBrk_Qv> victim(player);
    player->Die([victim] {
        // The player may be gone by the time this runs; then nothing is logged and no revive is
        // offered.
        if (!victim) return;
        GameAnalytics::Log("kill_player", {{"speed_", std::to_string(victim->UpdateValueSpeed())},
                                           {"jump", std::to_string(victim->UpdateValueJump())}});
        PlayerBrk_Qv::OnKilled.Invoke();
        HjExtension::GUI::GUIController::Ins().Open<ReviveGUI_Qv>();
    });
}

}  // namespace game
