/*
 * Connects the popup's view-angle slider to the saved setting, using the same binding as the
 * settings panel.
 */
#include "game/GUI/SettingGUIBrk_Qv.h"

#include "game/GUI/SettingGroup_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void SettingGUIBrk_Qv::SetUp() {
    ShowMrecGUI::SetUp();
    if (fovSetting) SettingGroup_Qv::BindFov(*fovSetting);
}

void SettingGUIBrk_Qv::OnFovChange(float value) {
    if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) data->SetFOVSeting(value);
}

}  // namespace game
