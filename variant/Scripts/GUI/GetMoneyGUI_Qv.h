#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/GUI/MoneyRewardData_Qv.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace variant {

class GetMoneyItemList_Qv;
class WorldData_Qv;

// The variant's get-money popup: each opening lights the next step of the ladder; the plain claim pays
// the base reward times the step after an interstitial chance, the video claim that times
// `bonusMultiplier`. The base reward is the bonus of the next worker the player would buy.
class GetMoneyGUI_Qv : public publisher::ShowMrecGUI {
public:
    std::vector<game::MoneyRewardData_Qv> rewardData;
    engine::Ref<engine::Button> moneyButton;
    engine::Ref<engine::Button> getMoreButton;
    engine::Ref<GetMoneyItemList_Qv> listItem;
    engine::Ref<engine::Text> getMoreText;
    int bonusMultiplier = 2;
    foundation::BigNumber baseReward;
    int index = -1;

    // A claim paid into the world: (amount, by video).
    static inline engine::Event<const foundation::BigNumber&, bool> OnClaimed;

    std::string Location() const override { return "GetMoneyGUI"; }
    void Open() override;
    void ClickGet();
    void ClickGetMore();
    void ResetBaseReward();
    void OnLoadedWorld(const std::shared_ptr<WorldData_Qv>& world);

protected:
    void SetUp() override;

private:
    // The current step times `factor` into the current world, once an opening.
    void Pay(float factor, bool byVideo);
    // One claim an opening: the interstitial and the video answer later, and a tap or a second answer
    // meanwhile would pay again.
    bool isClaiming = false;
    bool isPaid = false;
    engine::Subscription onLoadWorldComplete;
};

}  // namespace variant
