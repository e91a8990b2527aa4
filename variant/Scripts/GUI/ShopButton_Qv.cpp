/*
 * Makes the button open the skin screen; the listener captures nothing, so it does not depend on
 * this component.
 */
#include "variant/Scripts/GUI/ShopButton_Qv.h"

#include "foundation/Scripts/GUI/GUIController.h"
#include "variant/Scripts/GUI/SkinGUI_Qv.h"

namespace variant {

void ShopButton_Qv::Start() {
    if (!button) return;
    button->onClick.AddListener([] { HjExtension::GUI::GUIController::Ins().Open<SkinGUI_Qv>(); });
}

}  // namespace variant
