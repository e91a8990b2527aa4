#pragma once

#include "foundation/Scripts/GUI/Settings/SettingToggle.h"

namespace HjExtension::GUI {

// The saved vibration switch.
class VibrateToggler : public SettingToggle {
public:
    bool StartState() const override;
    void OnToggle(bool value) override;
};

}  // namespace HjExtension::GUI
