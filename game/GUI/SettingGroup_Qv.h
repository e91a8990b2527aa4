#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

// The view-angle slider of a settings panel, on the saved setting.
class SettingGroup_Qv : public engine::Component {
public:
    engine::Ref<engine::Slider> fovSetting;

    void OnFovChange(float value);
    void OnSensitiveChange(float value);

protected:
    void Start() override;
};

}  // namespace game
