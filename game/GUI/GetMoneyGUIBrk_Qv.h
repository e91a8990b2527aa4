#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/GUI/GetMoneyItemListBrk_Qv.h"
#include "game/GUI/MoneyRewardData_Qv.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

class WorldDataBrk_Qv;

// The get-money popup: each opening moves one step along a ladder of rewards; the plain claim pays the
// step after an interstitial chance, the video claim pays it times `bonusMultiplier`.
class GetMoneyGUIBrk_Qv : public publisher::ShowMrecGUI {
public:
    static constexpr const char* kOpenCountKey = "open_get_money_count";

    std::vector<MoneyRewardData_Qv> rewardData;
    engine::Ref<engine::Button> moneyButton;
    engine::Ref<engine::Button> getMoreButton;
    engine::Ref<GetMoneyItemListBrk_Qv> listItem;
    engine::Ref<engine::Text> getMoreText;
    int bonusMultiplier = 2;
    engine::AudioClipPtr getSound;
    foundation::BigNumber baseReward;
    int index = -1;

    std::string Location() const override { return "GetMoney"; }
    void Open() override;
    void ClickGet();
    void ClickGetMore();
    void ResetBaseReward();
    void OnLoadedWorld(const std::shared_ptr<WorldDataBrk_Qv>& world);
    static int OpenCount();
    static void SetOpenCount(int value);

protected:
    void SetUp() override;

private:
    // The current step's payment times `factor`, into the current world; false without a world or step.
    bool Pay(float factor);
    // One claim per opening: the interstitial and the video answer later, and a tap meanwhile would pay
    // again.
    bool isClaiming = false;
    engine::Subscription onLoadWorldComplete;
};

}  // namespace game
