#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/BaseGUI.h"
#include "game/Lava/LavaLevel.h"

namespace game {

// The play screen of the lava world: the buttons that reach the other screens, the carrying controls,
// the slow-walk toggle for fast players, the speed and rebirth notices and the lava warning line.
class PlayGUIBrk_Qv : public HjExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> refreshButton;
    engine::Ref<engine::Button> rebirthButton;
    engine::Ref<engine::Button> collectionButton;
    engine::Ref<engine::Button> speedUpButton;
    engine::Ref<engine::Button> modeButton;
    engine::Ref<engine::GameObject> dropButton;
    engine::Ref<engine::GameObject> teleButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::GameObject> slowButton;
    engine::Ref<engine::GameObject> speedNoti;
    engine::Ref<engine::GameObject> rebirthNoti;
    engine::Ref<engine::Text> lavaWarningText;
    foundation::BigNumber baseCost{233.0};
    double rate = 1.1619;
    bool isShowing = true;

    // The speed value at which the cost ladder starts.
    static constexpr int baseLevel = 7;
    // Speed values above this walk fast enough to want the slow-walk toggle.
    static constexpr int kSlowFromSpeed = 44;

    void OnClickPauseButton();
    void OnClickRefreshButton();
    void ClickShop();
    void ClickRebirth();
    void Mode();
    void ClickCollection();
    void OnSpeedUp();
    void ClickDaily();
    void ClickPet();
    void ClickUpgradeStrengthButton();
    void ClickGetMore();
    void ToggleAlpha();
    void CollectAll() {}
    // The price of raising the lava world's speed value from one level to another.
    static foundation::BigNumber GetTotalCost(int fromLevel, int toLevel);

    void ShowLavaCountdown(float time);
    void ShowLavaStart(LavaLevel level);
    void ShowLavaFrozen(float timeRemaining);
    // The collect-money guide's reward: a first player gets the next speed level for free.
    void TutorialClickSpeedUp();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowLavaLine(engine::Color colour, const std::string& text);
    void StartHideLavaText();
    engine::Routine HideLavaText();
    void UpdateRebirthNoti();

    engine::Subscription onClaimMoney;
    engine::Subscription onLavaCountdown;
    engine::Subscription onLavaStart;
    engine::Subscription onLavaFrozen;
};

}  // namespace game
