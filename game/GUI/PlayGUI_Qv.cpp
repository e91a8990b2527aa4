#include "game/GUI/PlayGUI_Qv.h"

#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/PlayGUIClicks.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"

namespace game {

void PlayGUI_Qv::Start() {
    PlayGUIClicks::Bind(pauseButton, *this, &PlayGUI_Qv::OnClickPauseButton);
    PlayGUIClicks::Bind(shopButton, *this, &PlayGUI_Qv::ClickShop);
    PlayGUIClicks::Bind(modeButton, *this, &PlayGUI_Qv::Mode);
    PlayGUIClicks::Bind(collectionButton, *this, &PlayGUI_Qv::ClickCollection);
    PlayGUIClicks::Bind(speedUpButton, *this, &PlayGUI_Qv::OnSpeedUp);
    onClaimMoney = GameplayManagerBrk_Qv::ClaimMoney.Subscribe([this] { TutorialClickSpeedUp(); });
}

// The screens these open join with their features; the clicks are reported already.
void PlayGUI_Qv::OnClickPauseButton() { PlayGUIClicks::Track("setting"); }
void PlayGUI_Qv::ClickShop() { PlayGUIClicks::Track("shop"); }
void PlayGUI_Qv::ClickCollection() { PlayGUIClicks::Track("collection"); }
void PlayGUI_Qv::ClickDaily() { PlayGUIClicks::Track("daily_reward"); }
void PlayGUI_Qv::ClickPet() { PlayGUIClicks::Track("pet"); }

void PlayGUI_Qv::OnClickRefreshButton() {
    PlayGUIClicks::Track("refresh_position");
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->RefreshPosition();
}

void PlayGUI_Qv::Mode() { HjExtension::GUI::GUIController::Ins().Open<ModeGUI_Qv>(); }

}  // namespace game
