/*
 * Wires the close buttons to the virtual Close and keeps the shared count of open popups.
 */
#include "foundation/Scripts/GUI/BasePopupGUI.h"

namespace HjExtension::GUI {

void BasePopupGUI::SetUp() {
    BaseGUI::SetUp();
    for (const auto& button : closeButtons) {
        if (!button) continue;
        engine::Ref<BasePopupGUI> self(this);
        button->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

void BasePopupGUI::Open() {
    BaseGUI::Open();
    OpeningCount += 1;
}

// BaseGUI::Close calls this after the hide animation, so an override must call it too or the count
// stays raised.
void BasePopupGUI::OnClosed() {
    BaseGUI::OnClosed();
    OpeningCount -= 1;
}

}  // namespace HjExtension::GUI
