#pragma once

#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World Button/UpgradeButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonPointBrk_Qv.h"

namespace game {

// Shows a level and its price; the owner upgrades in its click callback.
class UpgradeButtonPointBrk_Qv : public WorldButtonPointBrk_Qv<UpgradeButtonBrk_Qv> {
public:
    int currentLevel = 0;
    foundation::BigNumber currentPrice;

    void SetLevel(int level, const foundation::BigNumber& price);

protected:
    void OnSpawnFollower(UpgradeButtonBrk_Qv& follower) override;
};

}  // namespace game
