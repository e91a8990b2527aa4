#include "game/GUI/SettingGUIBrk_Qv.h"

#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void SettingGUIBrk_Qv::SetUp() {
    ShowMrecGUI::SetUp();
    if (!fovSetting) return;
    if (const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins())
        fovSetting->SetValueWithoutNotify(data->FOVSeting());
    const engine::Ref<SettingGUIBrk_Qv> self(this);
    fovSetting->onValueChanged.AddListener([self](float value) {
        if (self) self->OnFovChange(value);
    });
}

void SettingGUIBrk_Qv::OnFovChange(float value) {
    if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) data->SetFOVSeting(value);
}

}  // namespace game
