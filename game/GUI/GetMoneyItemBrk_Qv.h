/*
 * Declares a ladder item whose look is set in three passes: its record once, then the highlight
 * and the amount, which the owning list sends to its items at each opening of the popup.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "game/GUI/MoneyRewardData_Qv.h"

namespace game {

// One step of the get-money ladder on screen: the steps before the current one look spent, the current
// one stands out.
class GetMoneyItemBrk_Qv : public HjExtension::GUI::ItemView<MoneyRewardData_Qv> {
public:
    engine::Ref<engine::Image> avatar;
    // The arrow to the following step; the list switches it off on the last item.
    engine::Ref<engine::GameObject> next;
    engine::Ref<engine::Text> rewardText;
    std::vector<engine::Ref<engine::GameObject>> highlightObjects;
    engine::Ref<engine::Image> bgImage;
    // Worn by the steps before the current one.
    engine::Sprite normalBGSprite;
    // Worn by the current step and those still ahead.
    engine::Sprite highlightBGSprite;
    engine::Color hightlightTextColor{1.f, 0.85f, 0.2f, 1.f};
    engine::Ref<HjExtension::Animation::LoopingAnim> higlightAnim;
    float textSizeNormal = 36.f;
    float textSizeHighlight = 48.f;

    void SetData(const MoneyRewardData_Qv& data, int index) override;
    void SetHighlight(int current);
    // Shows the reward times this step's multiplier, without the video bonus.
    void SetBaseReward(const foundation::BigNumber& reward);
};

}  // namespace game
