#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "game/GUI/MoneyRewardData_Qv.h"

namespace variant {

// One step of the get-money ladder on screen, lit while it is the step the next claim pays.
class GetMoneyItem_Qv : public HjExtension::GUI::ItemView<game::MoneyRewardData_Qv> {
public:
    static constexpr int kFontSize = 35;
    static constexpr int kHighlightFontSize = 40;

    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::GameObject> next;  // the arrow to the following step
    engine::Ref<engine::Text> rewardText;
    std::vector<engine::Ref<engine::GameObject>> highlightObjects;
    engine::Ref<engine::Image> bgImage;
    engine::Sprite normalBGSprite;
    engine::Sprite highlightBGSprite;
    engine::Color hightlightTextColor{1.f, 0.85f, 0.2f, 1.f};

    void SetData(const game::MoneyRewardData_Qv& data, int index) override;
    void SetHighlight(bool active);
    void SetBaseReward(const foundation::BigNumber& reward);
    void ActiveNext(bool active);
};

}  // namespace variant
