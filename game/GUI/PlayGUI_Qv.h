#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/BaseGUI.h"

namespace game {

// The play screen of the jump world: the buttons that reach the other screens. The carrying controls
// and the jump notice join with the features they show.
class PlayGUI_Qv : public HjExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> refreshButton;  // bound by the template
    engine::Ref<engine::Button> rebirthButton;  // bound by the template
    engine::Ref<engine::Button> collectionButton;
    engine::Ref<engine::Button> modeButton;
    engine::Ref<engine::Button> speedUpButton;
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
    // The price of raising the jump world's jump value from one level to another.
    static foundation::BigNumber GetTotalCost(int fromLevel, int toLevel);
    // The collect-money guide's reward: a first player gets the next jump level for free.
    void TutorialClickSpeedUp();

protected:
    void Start() override;

private:
    engine::Subscription onClaimMoney;
};

}  // namespace game
