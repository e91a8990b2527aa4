/*
 * Carries out button clicks for the play screens: settings, shop and collection report an id and
 * then open a window, while rebirth and modes open theirs without a report.
 */
#include "game/GUI/PlayGUIClicks.h"

#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/CollectionGUI_Qv.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/RebirthGUI_Qv.h"
#include "game/GUI/SettingGUIBrk_Qv.h"
#include "game/GUI/SkinGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"

namespace game {

using HjExtension::GUI::GUIController;

void PlayGUIClicks::Track(const std::string& buttonId) {
    // Without an app manager the report is dropped and the caller goes on to open its window.
    if (AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins()) app->TrackClickEvent(buttonId);
}

void PlayGUIClicks::OpenSettings() {
    Track("setting");
    GUIController::Ins().Open<SettingGUIBrk_Qv>();
}

void PlayGUIClicks::OpenShop() {
    Track("shop");
    GUIController::Ins().Open<SkinGUIBrk_Qv>();
}

void PlayGUIClicks::OpenCollection() {
    Track("collection");
    GUIController::Ins().Open<CollectionGUI_Qv>();
}

void PlayGUIClicks::OpenRebirth() { GUIController::Ins().Open<RebirthGUI_Qv>(); }

void PlayGUIClicks::OpenModes() { GUIController::Ins().Open<ModeGUI_Qv>(); }

void PlayGUIClicks::RefreshPosition() {
    Track("refresh_position");
    // The click goes to Track even if there is no gameplay manager to act on it.
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->RefreshPosition();
}

}  // namespace game
