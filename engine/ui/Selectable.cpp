/*
 * Records a press only if the control is interactable at pointer down; pointer up or disabling
 * clears it whatever the interactability by then.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) { pressed = IsInteractable(); }

void Selectable::OnPointerUp(PointerEventData&) { pressed = false; }

}  // namespace engine
