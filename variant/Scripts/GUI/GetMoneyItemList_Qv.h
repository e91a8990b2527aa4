#pragma once

#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/ListItemView.h"
#include "game/GUI/MoneyRewardData_Qv.h"
#include "variant/Scripts/GUI/GetMoneyItem_Qv.h"

namespace variant {

// The get-money ladder, one item a step; the last step has no arrow onward.
class GetMoneyItemList_Qv : public HjExtension::GUI::ListItemView<GetMoneyItem_Qv, game::MoneyRewardData_Qv> {
public:
    void ResetCurrent(int index);
    void SetBaseReward(const foundation::BigNumber& reward);

protected:
    void OnDisplayed() override;
};

}  // namespace variant
