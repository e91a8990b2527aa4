/*
 * Loads the saved view angle into a slider and writes slider changes back through the data
 * manager. BindFov is static so that other screens can bind a slider without owning a group.
 */
#include "game/GUI/SettingGroup_Qv.h"

#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void SettingGroup_Qv::Start() {
    if (fovSetting) BindFov(*fovSetting);
}

void SettingGroup_Qv::BindFov(engine::Slider& slider) {
    if (const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins())
        slider.SetValueWithoutNotify(data->FOVSeting());
    // The listener captures nothing and looks the manager up at each change.
    slider.onValueChanged.AddListener([](float value) {
        if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) data->SetFOVSeting(value);
    });
}

void SettingGroup_Qv::OnFovChange(float value) {
    if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) data->SetFOVSeting(value);
}

void SettingGroup_Qv::OnSensitiveChange(float value) {
    if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) data->SetSensitiveSeting(value);
}

}  // namespace game
