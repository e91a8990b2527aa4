#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The settings popup of the play screens' pause buttons: the view-angle slider on the saved setting.
class SettingGUIBrk_Qv : public publisher::ShowMrecGUI {
public:
    engine::Ref<engine::Slider> fovSetting;

    std::string Location() const override { return "SettingGUi"; }
    void OnFovChange(float value);

protected:
    void SetUp() override;
};

}  // namespace game
