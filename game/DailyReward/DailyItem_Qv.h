#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "game/DailyReward/DailyData_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

// A day's cell: its reward, its day number and whether it can be claimed now. A tap claims it, or says
// to come back when the player has not played on enough days yet.
class DailyItem_Qv : public HjExtension::GUI::ItemView<std::shared_ptr<DailyData_Qv>> {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> bgImage;
    engine::Sprite claimBg;
    engine::Sprite normalBg;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> dayText;
    engine::Ref<TogglerGroup_Qv> highlightToggle;
    engine::Ref<engine::GameObject> claimedGroup;
    bool canClaim = false;

    void SetData(const std::shared_ptr<DailyData_Qv>& data, int index) override;
    void ResetState();
    void Click();

protected:
    void Start() override;
};

}  // namespace game
