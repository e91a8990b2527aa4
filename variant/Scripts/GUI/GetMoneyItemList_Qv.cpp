/*
 * Passes the lit step and the base reward on to the ladder's items.
 */
#include "variant/Scripts/GUI/GetMoneyItemList_Qv.h"

namespace variant {

void GetMoneyItemList_Qv::OnDisplayed() {
    // Each item's SetData turns its arrow on, so the last one is turned off after the fill.
    if (!usingItems.empty() && usingItems.back()) usingItems.back()->ActiveNext(false);
}

void GetMoneyItemList_Qv::ResetCurrent(int index) {
    // An index that matches no item, such as -1, leaves them all unlit.
    for (size_t i = 0; i < usingItems.size(); ++i) {
        if (usingItems[i]) usingItems[i]->SetHighlight(static_cast<int>(i) == index);
    }
}

void GetMoneyItemList_Qv::SetBaseReward(const foundation::BigNumber& reward) {
    for (const auto& item : usingItems) {
        if (item) item->SetBaseReward(reward);
    }
}

}  // namespace variant
