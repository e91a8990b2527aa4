#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/GUI/AdsTxt_Qv.h"

namespace game {

// A row of the lava world's speed window: buys `SpeedValue` speed levels with money, or with watched ads
// when the money falls short. SpeedItem_Wq is the same row on the jump world's speed.
class SpeedItem_Qv : public engine::Component {
public:
    int SpeedValue = 1;
    int adsPrice = 0;
    engine::Ref<engine::Button> Claim;
    engine::Ref<engine::Button> ClaimRW;
    engine::Ref<engine::Text> moneyReward;
    engine::Ref<engine::Text> speedCurrent;
    engine::Ref<engine::Text> speedUp;
    engine::Ref<AdsTxt_Qv> adsText;
    foundation::BigNumber baseCost{233.0};
    double rate = 1.1619;

    static constexpr int baseLevel = 7;

    void SetData();
    foundation::BigNumber GetTotalCost(int fromLevel, int toLevel) const;
    void ClaimButton();
    void ClaimRWButton();
    std::string AdsPlacement() const { return "speed_reward_" + std::to_string(SpeedValue); }

protected:
    void Start() override;

    // The speed value the row reads, the saved level it raises and the event that redraws its rows.
    virtual int CurrentSpeed() const;
    virtual void RaiseLevel(int levels) const;
    virtual engine::Event<>& RefreshEvent() const;

private:
    engine::Subscription onRefresh;
};

}  // namespace game
