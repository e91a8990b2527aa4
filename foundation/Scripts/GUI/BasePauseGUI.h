#pragma once

#include "foundation/Scripts/GUI/BasePopupGUI.h"

namespace HjExtension::GUI {

// A popup that holds one pause of the game while it is open.
class BasePauseGUI : public BasePopupGUI {
public:
    bool isPaused = false;

    void Open() override;
    void Close() override;
};

}  // namespace HjExtension::GUI
