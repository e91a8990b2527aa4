/*
 * Remembers level and price as a pair, so a follower spawned later shows the same as one updated
 * in place; nothing here spends money or raises the level.
 */
#include "game/Gameplay/World Button/UpgradeButtonPointBrk_Qv.h"

namespace game {

void UpgradeButtonPointBrk_Qv::SetLevel(int level, const foundation::BigNumber& price) {
    currentLevel = level;
    currentPrice = price;
    if (auto* follower = Shown()) {
        follower->SetPrice(price);
        follower->SetLevel(level);
    }
}

void UpgradeButtonPointBrk_Qv::OnSpawnFollower(UpgradeButtonBrk_Qv& follower) {
    WorldButtonPointBrk_Qv::OnSpawnFollower(follower);
    follower.SetPrice(currentPrice);
    follower.SetLevel(currentLevel);
}

}  // namespace game
