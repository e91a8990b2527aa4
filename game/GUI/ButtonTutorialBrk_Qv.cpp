/*
 * Shows a hint until its button is first clicked, then saves that under a key built from id.
 * Buttons given the same id share one flag, so finishing one finishes the other.
 */
#include "game/GUI/ButtonTutorialBrk_Qv.h"

#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace game {

bool ButtonTutorialBrk_Qv::IsDone() const {
    return foundation::PlayerPrefsExtension::GetBool(doneKey(), false);
}

void ButtonTutorialBrk_Qv::SetIsDone(bool value) {
    foundation::PlayerPrefsExtension::SetBool(doneKey(), value);
}

void ButtonTutorialBrk_Qv::Start() {
    if (tutorial) tutorial->SetActive(!IsDone());
    engine::BindClick(attackButton, this, &ButtonTutorialBrk_Qv::Click);
}

void ButtonTutorialBrk_Qv::Click() {
    SetIsDone(true);
    if (tutorial) tutorial->SetActive(false);
}

}  // namespace game
