/*
 * Refusing closes the offer before the death screen opens.
 */
#include "variant/Scripts/GUI/SaveGameGUI_Qv.h"

#include "foundation/Scripts/GUI/GUIController.h"
#include "variant/Scripts/GUI/RipGUI_Qv.h"

namespace variant {

void SaveGameGUI_Qv::Deny() {
    Close();
    HjExtension::GUI::GUIController::Ins().Open<RipGUI_Qv>();
}

void SaveGameGUI_Qv::KillProgress() {
    // The tween is stopped first, or its next step would overwrite the full bar.
    progressTween.Kill();
    if (progressImage) progressImage->SetFillAmount(1.f);
}

}  // namespace variant
