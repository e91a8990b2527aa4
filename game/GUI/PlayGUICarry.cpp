/*
 * Sets both controls from one answer of the player; with no player both are hidden, and either
 * control may be unset.
 */
#include "game/GUI/PlayGUICarry.h"

#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void PlayGUICarry::Show(const engine::Ref<engine::GameObject>& dropButton,
                        const engine::Ref<engine::GameObject>& teleButton) {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    const bool show = player && player->CarriesUnstolenWorker();
    if (dropButton) dropButton->SetActive(show);
    if (teleButton) teleButton->SetActive(show);
}

}  // namespace game
