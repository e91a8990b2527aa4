/*
 * Collects an action's bindings and on-screen holds, which Refresh in the header turns into a
 * value.
 */
#include "engine/input/InputAction.h"

namespace engine {

InputAction::InputAction(std::string name, InputActionType type)
    : actionName(std::move(name)), actionType(type) {}

void InputAction::AddKeyBinding(KeyCode key) { keys.push_back(key); }

void InputAction::Hold() {
    ++holds;
    heldSinceRefresh = true;
}

void InputAction::LetGo() {
    // A release without a hold is ignored, so the count can't go negative.
    if (holds > 0) --holds;
}

void InputAction::AddDirectionBinding(KeyCode up, KeyCode down, KeyCode left, KeyCode right) {
    directions.push_back({up, down, left, right});
}

}  // namespace engine
