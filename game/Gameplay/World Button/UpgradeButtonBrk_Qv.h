#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"

namespace game {

// A world button with a level and the price of the next one.
class UpgradeButtonBrk_Qv : public FollowTransformButtonBrk_Qv {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<PriceTextBrk_Qv> priceText;

    // Levels count from 0 and read from "Level 1".
    void SetLevel(int level);
    void SetPrice(const foundation::BigNumber& price);
};

}  // namespace game
