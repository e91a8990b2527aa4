/*
 * Sets a canvas group's alpha from key presses, where debug shortcuts are enabled.
 */
#include "foundation/Scripts/GUI/ToggleAlphaGroup.h"

#include "engine/input/Input.h"

namespace foundation {

void ToggleAlphaGroup::Start() {
    canvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void ToggleAlphaGroup::Update() {
    if (!engine::Input::debugShortcuts() || !canvasGroup || !engine::Input::GetKey(engine::KeyCode::U))
        return;
    // U is tested as held but the digits as newly pressed; if both go down in one frame, 2 wins.
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) canvasGroup->alpha = 0.f;
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) canvasGroup->alpha = 1.f;
}

}  // namespace foundation
