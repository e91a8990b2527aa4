/*
 * Shows the ring only while a finger is down. SetUp hides it, OnPointerDown places and shows it,
 * HandleInput lets it trail a far pull, and OnPointerUp hides it again. A stick without a
 * background skips these steps and keeps the base handling.
 */
#include "foundation/Scripts/GUI/Joystick/CustomDynamicJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

void CustomDynamicJoystick::SetMoveThreshold(float value) { moveThreshold = std::fabs(value); }

void CustomDynamicJoystick::SetUp() {
    // The field is public and can be set without the setter, so a negative value is turned
    // positive here too.
    moveThreshold = std::fabs(moveThreshold);
    engine::Joystick::SetUp();
    if (background) background->gameObject().SetActive(false);
}

void CustomDynamicJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    if (background) {
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
        background->gameObject().SetActive(true);
    }
    // The press is handled as a first drag, once the ring is in place. The base OnPointerDown is
    // not called, so the event is raised here.
    engine::Joystick::OnDrag(eventData);
    onPointerDown.Invoke();
}

void CustomDynamicJoystick::OnPointerUp(engine::PointerEventData& eventData) {
    if (background) background->gameObject().SetActive(false);
    engine::Joystick::OnPointerUp(eventData);
}

void CustomDynamicJoystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                                        const engine::Camera* camera) {
    if (magnitude > moveThreshold && background) {
        // With a threshold of 1, a magnitude of 1.5 to the right and a radius of 100, the pull is
        // 0.5 and the ring moves 50 to the right.
        const float pull = magnitude - moveThreshold;
        background->SetAnchoredPosition(
            background->anchoredPosition() +
            engine::Vector2(normalised.x * pull * radius.x, normalised.y * pull * radius.y));
    }
    engine::Joystick::HandleInput(magnitude, normalised, radius, camera);
}

}  // namespace foundation
