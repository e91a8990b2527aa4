#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/BaseGUI.h"

namespace game {

// The play screen of the lava world: the buttons that reach the other screens. The carrying controls,
// notices and lava line join with the features they show.
class PlayGUIBrk_Qv : public HjExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> refreshButton;
    engine::Ref<engine::Button> rebirthButton;
    engine::Ref<engine::Button> collectionButton;
    engine::Ref<engine::Button> speedUpButton;
    engine::Ref<engine::Button> modeButton;
    engine::Ref<engine::Button> shopButton;

    void OnClickPauseButton();
    void OnClickRefreshButton();
    void ClickShop();
    void ClickRebirth() {}
    void Mode();
    void ClickCollection();
    void OnSpeedUp() {}
    void ClickDaily();
    void ClickPet();
    // The price of raising the lava world's speed value from one level to another.
    static foundation::BigNumber GetTotalCost(int fromLevel, int toLevel);
    // The collect-money guide's reward: a first player gets the next speed level for free.
    void TutorialClickSpeedUp();

protected:
    void Start() override;

private:
    engine::Subscription onClaimMoney;
};

}  // namespace game
