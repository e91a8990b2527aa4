#pragma once

#include <functional>

#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World Button/BuyButton_Qv.h"
#include "game/Gameplay/World Button/WorldButtonPointBrk_Qv.h"

namespace game {

// A world button that pays its price from the current world's money.
class BuyButtonPoint_Qv : public WorldButtonPointBrk_Qv<BuyButton_Qv> {
public:
    foundation::BigNumber currentPrice;
    std::function<void()> OnBuySuccess;

    void SetPrice(const foundation::BigNumber& price);
    void OnClickUIButton() override;

protected:
    void OnSpawnFollower(BuyButton_Qv& follower) override;
};

}  // namespace game
