#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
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
    // The tutorial's grant of the next speed level's price needs the player's speed value; it joins
    // with the player.
    void TutorialClickSpeedUp() {}

protected:
    void Start() override;

private:
    engine::Subscription onClaimMoney;
};

}  // namespace game
