/*
 * Wires the confirm button so that a click closes the popup and then asks the gameplay manager for
 * the restart.
 */
#include "variant/Scripts/GUI/RestartGameGUI_Qv.h"

#include "engine/core/Debug.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace variant {

void RestartGameGUI_Qv::SetUp() {
    BasePauseGUI::SetUp();
    engine::Ref<RestartGameGUI_Qv> self(this);
    if (restartGameButton)
        restartGameButton->onClick.AddListener([self] {
            // The reference is tested at click time, so a click does nothing once the popup is
            // gone.
            if (self) self->RestartGame();
        });
}

void RestartGameGUI_Qv::RestartGame() {
    Close();
    if (GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins()) {
        gameplay->RestartGame();
    } else {
        engine::Debug::LogError("[RestartGameGUI] no gameplay manager; nothing is restarted");
    }
}

}  // namespace variant
