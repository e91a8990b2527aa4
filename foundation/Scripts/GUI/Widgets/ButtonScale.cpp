/*
 * Keeps a pressed flag from the pointer events and lets LateUpdate ease the scale toward the size
 * that flag asks for. The base button handles each event first. Only an interactable button can
 * become pressed, while a release or a disable clears the flag in any case, so the scale then
 * heads back to 1.
 */
#include "foundation/Scripts/GUI/Widgets/ButtonScale.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"

namespace HjExtension::GUI {

void ButtonScale::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    if (OnPointerDownCallback) OnPointerDownCallback();
    isPressed = true;
}

void ButtonScale::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    isPressed = false;
}

void ButtonScale::OnDisable() {
    engine::Button::OnDisable();
    isPressed = false;
}

void ButtonScale::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
    // Every click that reaches the button, interactable or not.
    OnClickButtonCallback.Invoke(gameObject().name());
    if (muteClickSound) return;
    if (auto* audio = Audio::AudioManager::Ins()) audio->PlayButtonClickSFX();
}

void ButtonScale::LateUpdate() {
    const float aim = isPressed ? zoomInScale : 1.f;
    engine::Transform& scaled =
        transition == Transition::ColorTint && targetGraphic ? targetGraphic->transform() : transform();
    const float k = std::clamp(zoomSpeed, 0.f, 1.f);
    const engine::Vector3 now = scaled.localScale();
    // Each frame covers the fraction k of the remaining gap: with aim 0.9 and k 0.5 the scale runs
    // 1, 0.95, 0.925. A k of 0 freezes it.
    scaled.SetLocalScale(now + (engine::Vector3(aim, aim, aim) - now) * k);
}

}  // namespace HjExtension::GUI
