#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BaseGUI.h"

namespace HjExtension::GUI {

// A screen with close buttons, counted while open across every popup of every type.
class BasePopupGUI : public BaseGUI {
public:
    // Abstract: only concrete screens are made.
    ~BasePopupGUI() override = 0;

    std::vector<engine::Ref<engine::Button>> closeButtons;
    // Raised at every Open, lowered at every completed close; never clamped or reset.
    static inline int OpeningCount = 0;
    static bool HasOpeningPopup() { return OpeningCount > 0; }

    void Open() override;
    void OnClosed() override;

protected:
    void SetUp() override;
};

inline BasePopupGUI::~BasePopupGUI() = default;

}  // namespace HjExtension::GUI
