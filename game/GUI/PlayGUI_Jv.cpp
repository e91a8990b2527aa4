/*
 * Runs a play screen whose clicks go mostly to PlayGUIClicks. Start binds the buttons and the
 * ClaimMoney event, and Update sets the carrying controls and the speed notice from the player and
 * the data manager. TutorialClickSpeedUp grants a fixed sum and looks up no price.
 */
#include "game/GUI/PlayGUI_Jv.h"

#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/PlayGUICarry.h"
#include "game/GUI/PlayGUIClicks.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Roller/RollerGUI.h"
#include "game/Speed/SpeedUpGUI_Jv.h"

namespace game {

void PlayGUI_Jv::Start() {
    engine::BindClick(pauseButton, this, &PlayGUI_Jv::OnClickPauseButton);
    engine::BindClick(shopButton, this, &PlayGUI_Jv::ClickShop);
    engine::BindClick(modeButton, this, &PlayGUI_Jv::Mode);
    engine::BindClick(rollerButton, this, &PlayGUI_Jv::ClickRollerShop);
    engine::BindClick(collectionButton, this, &PlayGUI_Jv::ClickCollection);
    engine::BindClick(speedUpButton, this, &PlayGUI_Jv::OnSpeedUp);
    onClaimMoney = GameplayManagerBrk_Qv::ClaimMoney.Subscribe([this] { TutorialClickSpeedUp(); });
}

void PlayGUI_Jv::OnClickPauseButton() { PlayGUIClicks::OpenSettings(); }
void PlayGUI_Jv::ClickShop() { PlayGUIClicks::OpenShop(); }
void PlayGUI_Jv::ClickCollection() { PlayGUIClicks::OpenCollection(); }
void PlayGUI_Jv::ClickRebirth() { PlayGUIClicks::OpenRebirth(); }

void PlayGUI_Jv::ClickRollerShop() {
    // Reported here with its own id, since PlayGUIClicks has no method for this window.
    PlayGUIClicks::Track("rollershop");
    HjExtension::GUI::GUIController::Ins().Open<RollerGUI>();
}

void PlayGUI_Jv::OnClickRefreshButton() { PlayGUIClicks::RefreshPosition(); }

void PlayGUI_Jv::Mode() { PlayGUIClicks::OpenModes(); }
void PlayGUI_Jv::OnSpeedUp() { HjExtension::GUI::GUIController::Ins().Open<SpeedUpGUI_Jv>(); }

void PlayGUI_Jv::Update() {
    PlayGUICarry::Show(dropButton, teleButton);
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    // Set on each update from a fresh answer; without a data manager the notice is hidden.
    if (speedNoti) speedNoti->SetActive(data && data->RefeshSpeed());
}

void PlayGUI_Jv::TutorialClickSpeedUp() {
    const auto world = CurrentWorld::Get();
    if (!world) return;
    const foundation::BigNumber grant(kTutorialGrant);
    // With 100 earned in total the player gets the full 233, not the missing 133; from 233 on a
    // claim gives nothing.
    if (world->TotalMoneyEarned() < grant) world->Get(grant, 0);
}

}  // namespace game
