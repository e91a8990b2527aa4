#include "game/GUI/PlayGUIBrk_Qv.h"

#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/LadderCost.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/PlayGUIClicks.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void PlayGUIBrk_Qv::Start() {
    PlayGUIClicks::Bind(pauseButton, *this, &PlayGUIBrk_Qv::OnClickPauseButton);
    PlayGUIClicks::Bind(refreshButton, *this, &PlayGUIBrk_Qv::OnClickRefreshButton);
    PlayGUIClicks::Bind(shopButton, *this, &PlayGUIBrk_Qv::ClickShop);
    PlayGUIClicks::Bind(rebirthButton, *this, &PlayGUIBrk_Qv::ClickRebirth);
    PlayGUIClicks::Bind(modeButton, *this, &PlayGUIBrk_Qv::Mode);
    PlayGUIClicks::Bind(collectionButton, *this, &PlayGUIBrk_Qv::ClickCollection);
    PlayGUIClicks::Bind(speedUpButton, *this, &PlayGUIBrk_Qv::OnSpeedUp);
    onClaimMoney = GameplayManagerBrk_Qv::ClaimMoney.Subscribe([this] { TutorialClickSpeedUp(); });
}

// The screens these open join with their features; the clicks are reported already.
void PlayGUIBrk_Qv::OnClickPauseButton() { PlayGUIClicks::Track("setting"); }
void PlayGUIBrk_Qv::ClickShop() { PlayGUIClicks::Track("shop"); }
void PlayGUIBrk_Qv::ClickCollection() { PlayGUIClicks::Track("collection"); }
void PlayGUIBrk_Qv::ClickDaily() { PlayGUIClicks::Track("daily_reward"); }
void PlayGUIBrk_Qv::ClickPet() { PlayGUIClicks::Track("pet"); }

void PlayGUIBrk_Qv::OnClickRefreshButton() {
    PlayGUIClicks::Track("refresh_position");
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->RefreshPosition();
}

void PlayGUIBrk_Qv::Mode() { HjExtension::GUI::GUIController::Ins().Open<ModeGUI_Qv>(); }

foundation::BigNumber PlayGUIBrk_Qv::GetTotalCost(int fromLevel, int toLevel) {
    return LadderCost(233.0, 1.1619, 7, fromLevel, toLevel);
}

void PlayGUIBrk_Qv::TutorialClickSpeedUp() {
    const auto world = WorldLoaderBrk_Qv::CurrentWorld();
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!world || !player) return;
    const int from = player->UpdateValueSpeed();
    const foundation::BigNumber cost = GetTotalCost(from, from + 1);
    if (world->TotalMoneyEarned() < cost) world->Get(cost, 0);
}

}  // namespace game
