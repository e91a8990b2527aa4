/*
 * Holds an on/off state and mirrors it in the graphic's enabled flag, telling listeners only when
 * SetIsOn or a click really changes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    // State and graphic are updated first, so listeners see the new value.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    Show();
}

void Toggle::Show() {
    if (graphic) graphic->SetEnabled(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on);
}

}  // namespace engine
