#include "game/Wave/WaveKill_Qv.h"

#include <string>

#include "engine/physics/CharacterController.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/ReviveGUI_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "publisher/Analytics/FirebaseLogger.h"

namespace game {

void WaveKill_Qv::OnCharacterEnter(engine::CharacterController& character) {
    PlayerBrk_Qv* player = character.GetComponent<PlayerBrk_Qv>();
    if (!player || !player->IsAlive) return;
    engine::Ref<PlayerBrk_Qv> caught(player);
    player->Die([caught] {
        if (!caught) return;
        if (auto* logger = publisher::FirebaseLogger::Ins()) {
            logger->LogEvent("kill_player", {{"speed_", std::to_string(caught->UpdateValueSpeed())},
                                             {"jump", std::to_string(caught->UpdateValueJump())}});
        }
        PlayerBrk_Qv::OnKilled.Invoke();
        HjExtension::GUI::GUIController::Ins().Open<ReviveGUI_Qv>();
    });
}

}  // namespace game
