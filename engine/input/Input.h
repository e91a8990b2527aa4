#pragma once

#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

// Game code's view of the current runtime's input (see InputService for injecting it).
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    static int touchCount();
    // Throws std::out_of_range for an index outside 0..touchCount()-1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Where a keyboard is present the player's own keys act (the program runs on a desktop: always).
    static bool keyboardPresent();
    static void SetKeyboardPresent(bool value);
    // The game's debug shortcuts (money, time scale, day and night, popups) act only where a keyboard is
    // present and debug shortcuts are on, as in a development build (`game --dev`).
    static bool debugShortcuts();
    static void SetDebugShortcuts(bool value);

    // The project's named action, or null.
    static InputAction* FindAction(std::string_view name);
};

}  // namespace engine
