/*
 * Draws one ladder step from its held data, and switches its look and amount when the list says
 * so.
 */
#include "variant/Scripts/GUI/GetMoneyItem_Qv.h"

namespace variant {

void GetMoneyItem_Qv::SetData(const game::MoneyRewardData_Qv& data, int index) {
    ItemView::SetData(data, index);
    if (avatar) {
        avatar->sprite = data.Avatar;
        avatar->SetNativeSize();
    }
    // The list turns this off again on its last item.
    ActiveNext(true);
}

void GetMoneyItem_Qv::SetHighlight(bool active) {
    // Both looks are written in full, so unlighting a step undoes all that lighting it changed.
    if (bgImage) bgImage->sprite = active ? highlightBGSprite : normalBGSprite;
    for (const auto& object : highlightObjects) {
        if (object) object->SetActive(active);
    }
    if (rewardText) {
        rewardText->fontSize = active ? kHighlightFontSize : kFontSize;
        rewardText->color = active ? hightlightTextColor : engine::Color::white;
    }
}

void GetMoneyItem_Qv::SetBaseReward(const foundation::BigNumber& reward) {
    // Needs SetData first, as the multiplier comes from the held data: a base of 200 times 3 gives
    // 600.
    if (rewardText) rewardText->text = (reward * HoldingData().Multiplier).ToString();
}

void GetMoneyItem_Qv::ActiveNext(bool active) {
    if (next) next->SetActive(active);
}

}  // namespace variant
