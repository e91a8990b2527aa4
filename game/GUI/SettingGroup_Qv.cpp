#include "game/GUI/SettingGroup_Qv.h"

#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void SettingGroup_Qv::Start() {
    if (!fovSetting) return;
    if (const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins())
        fovSetting->SetValueWithoutNotify(data->FOVSeting());
    const engine::Ref<SettingGroup_Qv> self(this);
    fovSetting->onValueChanged.AddListener([self](float value) {
        if (self) self->OnFovChange(value);
    });
}

void SettingGroup_Qv::OnFovChange(float value) {
    if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) data->SetFOVSeting(value);
}

void SettingGroup_Qv::OnSensitiveChange(float value) {
    if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) data->SetSensitiveSeting(value);
}

}  // namespace game
