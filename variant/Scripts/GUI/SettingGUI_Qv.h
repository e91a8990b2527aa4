#pragma once

#include <string>

#include "publisher/GUI/ShowMrecGUI.h"

namespace variant {

// The settings popup, with the medium rectangle, and its way home to the restart question. It holds two
// pauses while open.
class SettingGUI_Qv : public publisher::ShowMrecGUI {
public:
    std::string Location() const override { return "SettingGUI"; }
    void Open() override;
    void Close() override;
    void ClickHome();

private:
    bool extraPaused = false;  // the second pause, held once like the base's
};

}  // namespace variant
