/*
 * Connects the play screen's buttons to the other screens, and on each update refreshes the
 * carrying controls and the upgrade notice. The notice and the tutorial top-up price the same
 * single step through GetTotalCost, from the player's current jump level to the one after it. The
 * top-up is reached through the ClaimMoney subscription made in Start, so money claimed before
 * that does not trigger it.
 */
#include "game/GUI/PlayGUI_Qv.h"

#include "engine/core/WeakBind.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/LadderCost.h"
#include "game/GUI/PlayGUICarry.h"
#include "game/GUI/PlayGUIClicks.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Speed/JumpUpGUI_Qv.h"

namespace game {

void PlayGUI_Qv::Start() {
    engine::BindClick(pauseButton, this, &PlayGUI_Qv::OnClickPauseButton);
    engine::BindClick(shopButton, this, &PlayGUI_Qv::ClickShop);
    engine::BindClick(modeButton, this, &PlayGUI_Qv::Mode);
    engine::BindClick(collectionButton, this, &PlayGUI_Qv::ClickCollection);
    engine::BindClick(speedUpButton, this, &PlayGUI_Qv::OnSpeedUp);
    onClaimMoney = GameplayManagerBrk_Qv::ClaimMoney.Subscribe([this] { TutorialClickSpeedUp(); });
}

// Without the live player and world there is nothing to price or carry: the controls keep their state.
void PlayGUI_Qv::Update() {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    const auto world = CurrentWorld::Get();
    if (!player || !world) return;
    const int from = player->UpdateValueJumpWq();
    PlayGUICarry::Show(dropButton, teleButton);
    // One step is priced: a player at level 14 is checked against the cost of 14 to 15. The
    // comparison is strict, so money exactly equal to the price leaves the notice hidden.
    if (speedNoti) speedNoti->SetActive(GetTotalCost(from, from + 1) < world->Money());
}

void PlayGUI_Qv::OnClickPauseButton() { PlayGUIClicks::OpenSettings(); }
void PlayGUI_Qv::ClickShop() { PlayGUIClicks::OpenShop(); }
void PlayGUI_Qv::ClickCollection() { PlayGUIClicks::OpenCollection(); }
void PlayGUI_Qv::ClickRebirth() { PlayGUIClicks::OpenRebirth(); }

void PlayGUI_Qv::OnClickRefreshButton() { PlayGUIClicks::RefreshPosition(); }

void PlayGUI_Qv::Mode() { PlayGUIClicks::OpenModes(); }
void PlayGUI_Qv::OnSpeedUp() { HjExtension::GUI::GUIController::Ins().Open<JumpUpGUI_Qv>(); }

foundation::BigNumber PlayGUI_Qv::GetTotalCost(int fromLevel, int toLevel) {
    return LadderCost(233.0, 1.3, baseLevel, fromLevel, toLevel);
}

void PlayGUI_Qv::TutorialClickSpeedUp() {
    const auto world = CurrentWorld::Get();
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!world || !player) return;
    const int from = player->UpdateValueJumpWq();
    const foundation::BigNumber cost = GetTotalCost(from, from + 1);
    // The test is on the total earned so far, not the money in hand: a player who has already
    // earned the price and spent it gets nothing here.
    if (world->TotalMoneyEarned() < cost) world->Get(cost, 0);
}

}  // namespace game
