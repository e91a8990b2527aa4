/*
 * Follows the booster manager's state event, which is shared by the boosters, and picks out its
 * own by ID. Each start message shows the object and counts down from the full TimeUse; a stop
 * message hides it.
 */
#include "variant/Scripts/GUI/BoosterCountDown_Qv.h"

#include "engine/core/GameObject.h"
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"

namespace variant {

void BoosterCountDown_Qv::Start() {
    if (booster) {
        for (const auto& image : avatar) {
            if (image) image->sprite = booster->Avatar;
        }
    }
    // Starts hidden, so the first start message is what brings it up.
    ToggleUse(false);
    onUpdateState = BoosterManager_Qv::OnUpdateBoosterState.Subscribe(
        [this](Booster_Qv& changed, bool isUse) { OnUpdateState(changed, isUse); });
}

void BoosterCountDown_Qv::OnUpdateState(Booster_Qv& changed, bool isUse) {
    if (!booster || !changed.HasSameID(*booster)) return;
    ToggleUse(isUse);
    if (isUse && countDown) countDown->CountDown(static_cast<float>(changed.TimeUse), nullptr);
}

}  // namespace variant
