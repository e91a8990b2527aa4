#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"

#include "engine/core/Debug.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void BoosterManagerBrk_Qv::ShowShield() {
    if (!shieldBooster) {
        engine::Debug::LogWarning("[BoosterManager] no shield booster; no shield offer");
        return;
    }
    if (IsBoosting(*shieldBooster) || !showShieldTimer.Call()) return;
    ++rejectShieldCount;
    ResetShieldDelay();
    engine::Ref<BoosterManagerBrk_Qv> self(this);
    OnShowGetBooster.Invoke(*shieldBooster, [self] {
        if (!self) return;
        self->rejectShieldCount = 0;
        self->ResetShieldDelay();
    });
}

void BoosterManagerBrk_Qv::RemoveShield() {
    if (!shieldBooster) return;
    if (PlayerBrk_Qv* player = PlayerBrk_Qv::Ins()) shieldBooster->RemoveBoost(*player);
    usingBooster.erase(shieldBooster->ID);
    OnUpdateBoosterStateWq.Invoke(*shieldBooster);
}

void BoosterManagerBrk_Qv::ResetShieldDelay() {
    showShieldTimer.timeDelay = baseShieldDelay + increaseShieldDelay * static_cast<float>(rejectShieldCount);
    showShieldTimer.ResetNextTime();
}

}  // namespace game
