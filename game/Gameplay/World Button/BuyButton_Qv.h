#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"

namespace game {

// A world button with a money price.
class BuyButton_Qv : public FollowTransformButtonBrk_Qv {
public:
    engine::Ref<PriceTextBrk_Qv> priceText;

    void SetPrice(const foundation::BigNumber& price);
};

}  // namespace game
