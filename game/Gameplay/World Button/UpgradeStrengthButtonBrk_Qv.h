#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"

namespace game {

// The strength stand's button: this level's strength, the next one's and the price.
class UpgradeStrengthButtonBrk_Qv : public FollowTransformButtonBrk_Qv {
public:
    engine::Ref<engine::Text> currentStrengthText;
    engine::Ref<engine::Text> nextStrengthText;
    engine::Ref<PriceTextBrk_Qv> priceText;

    void UpdateText(const foundation::BigNumber& strength, const foundation::BigNumber& nextStrength,
                    const foundation::BigNumber& price);
};

}  // namespace game
