/*
 * Shows a hint at start unless a saved flag, keyed by its id, says the button was clicked; hints
 * with the same id share that flag.
 */
#include "variant/Scripts/GUI/ClickButtonTutorial_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace variant {

bool ClickButtonTutorial_Qv::IsClicked() const {
    return foundation::PlayerPrefsExtension::GetBool(ClickedKey(), false);
}

void ClickButtonTutorial_Qv::Start() {
    if (!button) engine::Debug::LogWarning("[ClickButtonTutorial] '" + id + "' has no button to wait for");
    engine::BindClick(button, this, &ClickButtonTutorial_Qv::OnButtonClick);
    gameObject().SetActive(!IsClicked());
}

void ClickButtonTutorial_Qv::OnButtonClick() {
    // Read before the flag is written, or no click would count as the first.
    const bool first = !IsClicked();
    foundation::PlayerPrefsExtension::SetBool(ClickedKey(), true);
    gameObject().SetActive(false);
    if (first) OnClicked.Invoke(id);
}

}  // namespace variant
