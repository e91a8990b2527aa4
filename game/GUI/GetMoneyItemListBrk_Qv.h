#pragma once

#include "foundation/Scripts/GUI/ListItemView.h"
#include "game/GUI/GetMoneyItemBrk_Qv.h"
#include "game/GUI/MoneyRewardData_Qv.h"

namespace game {

// The get-money ladder, one item a step; the last step has no arrow onward.
class GetMoneyItemListBrk_Qv : public HjExtension::GUI::ListItemView<GetMoneyItemBrk_Qv, MoneyRewardData_Qv> {
public:
    void ResetCurrent(int index) {
        for (const auto& item : usingItems) {
            if (item) item->SetHighlight(index);
        }
    }
    void SetBaseReward(const foundation::BigNumber& reward) {
        for (const auto& item : usingItems) {
            if (item) item->SetBaseReward(reward);
        }
    }

protected:
    void OnDisplayed() override {
        if (!usingItems.empty() && usingItems.back() && usingItems.back()->next)
            usingItems.back()->next->SetActive(false);
    }
};

}  // namespace game
