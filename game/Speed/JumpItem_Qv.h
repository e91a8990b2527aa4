/*
 * Declares an upgrade row whose public settings and widgets feed its price, redraw and click
 * methods.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"

namespace game {

// A row of the jump world's upgrade window: buys `JumpValue` jump levels with money or ad views.
class JumpItem_Qv : public engine::Component {
public:
    int JumpValue = 1;
    // Ad views asked of SpendAds for one purchase, and the total shown on adsText.
    int adsPrice = 0;
    engine::Ref<engine::Button> Claim;
    engine::Ref<engine::Button> ClaimRW;
    engine::Ref<PriceTextBrk_Qv> moneyReward;
    engine::Ref<engine::Text> JumpCurrent;
    engine::Ref<engine::Text> JumpUp;
    engine::Ref<AdsTxt_Qv> adsText;
    // baseCost, rate and baseLevel describe the price curve that GetTotalCost passes to
    // LadderCost.
    foundation::BigNumber baseCost{233.0};
    double rate = 1.3;
    int baseLevel = 7;

    void SetData();
    foundation::BigNumber GetTotalCost(int fromLevel, int toLevel) const;
    void ClaimButton();
    void ClaimRWButton();
    void UpgradeJump();
    // A JumpValue of 5 gives jump_reward_5, so rows of different sizes report apart.
    std::string AdsPlacement() const { return "jump_reward_" + std::to_string(JumpValue); }

protected:
    void Start() override;

private:
    // Filled by Start; as a member it lasts as long as the row.
    engine::Subscription onChangeJumpWq;
};

}  // namespace game
