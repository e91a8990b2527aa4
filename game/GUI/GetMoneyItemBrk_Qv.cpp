/*
 * Draws one ladder step from its record, then restyles it by comparing its own index with the
 * current one. SetData must come first, since the other two methods read the index and record it
 * stores.
 */
#include "game/GUI/GetMoneyItemBrk_Qv.h"

namespace game {

void GetMoneyItemBrk_Qv::SetData(const MoneyRewardData_Qv& data, int index) {
    ItemView::SetData(data, index);
    if (avatar) {
        avatar->sprite = data.Avatar;
        avatar->SetNativeSize();
    }
    // The list hides the last item's arrow, so an item reused at another place needs it back.
    if (next) next->SetActive(true);
}

void GetMoneyItemBrk_Qv::SetHighlight(int current) {
    // With current 2, items 0 and 1 get the normal sprite, 2 and later the highlight one; only
    // item 2 gets the effects below.
    if (bgImage) bgImage->sprite = Index() < current ? normalBGSprite : highlightBGSprite;
    const bool on = Index() == current;
    for (const auto& object : highlightObjects) {
        if (object) object->SetActive(on);
    }
    if (higlightAnim) {
        if (on) {
            higlightAnim->Play();
        } else {
            higlightAnim->Stop();
        }
    }
    if (rewardText) {
        rewardText->fontSize = static_cast<int>(on ? textSizeHighlight : textSizeNormal);
        rewardText->color = on ? hightlightTextColor : engine::Color{1.f, 1.f, 1.f, 1.f};
    }
}

void GetMoneyItemBrk_Qv::SetBaseReward(const foundation::BigNumber& reward) {
    if (rewardText) rewardText->text = (reward * HoldingData().Multiplier).RoundString(0);
}

}  // namespace game
