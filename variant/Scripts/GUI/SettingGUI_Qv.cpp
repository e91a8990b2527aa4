/*
 * Adds a second pause on top of the base popup's. The flag matches one UnPause to one Pause,
 * however often Open or Close is called.
 */
#include "variant/Scripts/GUI/SettingGUI_Qv.h"

#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "variant/Scripts/GUI/RestartGameGUI_Qv.h"

namespace variant {

void SettingGUI_Qv::Open() {
    ShowMrecGUI::Open();
    if (extraPaused) return;
    extraPaused = true;
    foundation::HjEManager::Ins().Pause();
}

void SettingGUI_Qv::Close() {
    ShowMrecGUI::Close();
    // A Close without an Open must not release a pause held by something else.
    if (!extraPaused) return;
    extraPaused = false;
    foundation::HjEManager::Ins().UnPause();
}

void SettingGUI_Qv::ClickHome() {
    Close();
    HjExtension::GUI::GUIController::Ins().Open<RestartGameGUI_Qv>();
}

}  // namespace variant
