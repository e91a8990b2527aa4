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
    // The slider takes the saved view angle, then writes every change of it (not that first value).
    static void BindFov(engine::Slider& slider);

protected:
    void Start() override;
};

}  // namespace game
