/*
 * Each drag delta from the panel's static event deactivates the hint, unless isOff is set or none
 * is assigned.
 */
#include "character_template/Scripts/Camera/TouchPanelTutorialQx.h"

#include "character_template/Scripts/Camera/UITouchPanelQx.h"

void TouchPanelTutorialQx::Start() {
    dragSubscription = SimpleCharacter::UITouchPanelQx::OnChangeInput.Subscribe([this](engine::Vector2) {
        if (!isOff && tutorial) tutorial->SetActive(false);
    });
}
