#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputService;

enum class InputActionType { Button, Value };

// A named action ("Move", "Jump") read by game code instead of raw keys. A button is pressed while any
// bound key is held; a value action sums its direction bindings into a 2D vector (not normalised).
// A value set from outside (a script, a gamepad) wins over the keys while it is set.
class InputAction {
public:
    InputAction(std::string name, InputActionType type);

    const std::string& name() const { return actionName; }
    InputActionType type() const { return actionType; }

    void AddKeyBinding(KeyCode key);
    void AddDirectionBinding(KeyCode up, KeyCode down, KeyCode left, KeyCode right);

    template <typename T>
    T ReadValue() const {
        if constexpr (std::is_same_v<T, Vector2>) {
            return value;
        } else {
            static_assert(std::is_same_v<T, float>, "actions read as Vector2 or float");
            return value.x;
        }
    }
    bool IsPressed() const { return pressed; }
    bool WasPressedThisFrame() const { return pressed && !wasPressed; }
    bool WasReleasedThisFrame() const { return !pressed && wasPressed; }
    bool triggered() const { return WasPressedThisFrame(); }

    // Takes effect at the next frame's input step; ClearExternalValue hands control back to the keys.
    void SetExternalValue(Vector2 v) { external = v; }
    void ClearExternalValue() { external.reset(); }

    // An on-screen control holds a button action down like one more bound key, from the next input step
    // on. A hold let go before that step still makes a press of one frame, so a quick tap is never lost.
    void Hold();
    void LetGo();

private:
    friend class InputService;
    struct Direction {
        KeyCode up, down, left, right;
    };
    template <typename IsHeld>
    void Refresh(const IsHeld& held);

    std::string actionName;
    InputActionType actionType;
    std::vector<KeyCode> keys;
    std::vector<Direction> directions;
    std::optional<Vector2> external;
    int holds = 0;
    bool heldSinceRefresh = false;
    Vector2 value;
    bool pressed = false;
    bool wasPressed = false;
};

template <typename IsHeld>
void InputAction::Refresh(const IsHeld& held) {
    wasPressed = pressed;
    Vector2 fromKeys;
    for (KeyCode k : keys) {
        if (held(k)) fromKeys.x = 1.f;
    }
    if (holds > 0 || heldSinceRefresh) fromKeys.x = 1.f;
    heldSinceRefresh = false;
    for (const Direction& d : directions) {
        fromKeys.x += (held(d.right) ? 1.f : 0.f) - (held(d.left) ? 1.f : 0.f);
        fromKeys.y += (held(d.up) ? 1.f : 0.f) - (held(d.down) ? 1.f : 0.f);
    }
    // Two bindings of the same direction (W and UpArrow) count once.
    fromKeys.x = fromKeys.x > 1.f ? 1.f : (fromKeys.x < -1.f ? -1.f : fromKeys.x);
    fromKeys.y = fromKeys.y > 1.f ? 1.f : (fromKeys.y < -1.f ? -1.f : fromKeys.y);
    value = external ? *external : fromKeys;
    const float actuation = actionType == InputActionType::Button ? value.x : value.magnitude();
    pressed = actuation >= 0.5f;
}

}  // namespace engine
