#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/BaseGUI.h"

namespace game {

// The play screen of the jump world: the buttons that reach the other screens, the carrying controls
// and the notice that the next jump level is affordable. Opened where the live game's managers are
// missing (the conveyor variant), it shows its buttons and does nothing else.
class PlayGUI_Qv : public HjExtension::GUI::BaseGUI {
public:
    static constexpr int baseLevel = 14;

    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> refreshButton;  // bound by the template
    engine::Ref<engine::Button> rebirthButton;  // bound by the template
    engine::Ref<engine::Button> collectionButton;
    engine::Ref<engine::Button> modeButton;
    engine::Ref<engine::Button> speedUpButton;
    engine::Ref<engine::GameObject> dropButton;
    engine::Ref<engine::GameObject> teleButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::GameObject> speedNoti;
    foundation::BigNumber baseCost{233.0};
    double rate = 1.3;

    void OnClickPauseButton();
    void OnClickRefreshButton();
    void ClickShop();
    void ClickRebirth();
    void Mode();
    void ClickCollection();
    void OnSpeedUp();
    // The price of raising the jump world's jump value from one level to another.
    static foundation::BigNumber GetTotalCost(int fromLevel, int toLevel);
    // The collect-money guide's reward: a first player gets the next jump level for free.
    void TutorialClickSpeedUp();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Subscription onClaimMoney;
};

}  // namespace game
