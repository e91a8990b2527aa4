#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BaseGUI.h"

namespace game {

// The play screen of the roller world: the buttons that reach the other screens (the roller shop and
// the stat upgrades among them), the carrying controls, the tutorial's fixed grant and the notice that
// the next roller speed level is affordable.
class PlayGUI_Jv : public HjExtension::GUI::BaseGUI {
public:
    static constexpr double kTutorialGrant = 233.0;

    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> rollerButton;
    engine::Ref<engine::Button> rebirthButton;  // bound by the template
    engine::Ref<engine::Button> collectionButton;
    engine::Ref<engine::Button> modeButton;
    engine::Ref<engine::Button> speedUpButton;
    engine::Ref<engine::GameObject> dropButton;
    engine::Ref<engine::GameObject> teleButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::GameObject> speedNoti;

    void OnClickPauseButton();
    void OnClickRefreshButton();
    void ClickShop();
    void ClickRebirth();
    void Mode();
    void ClickCollection();
    void OnSpeedUp();
    void ClickRollerShop();
    void TutorialClickSpeedUp();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Subscription onClaimMoney;
};

}  // namespace game
