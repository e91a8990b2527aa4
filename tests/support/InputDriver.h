#pragma once

#include <string_view>

#include "engine/input/InputService.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace testsupport {

// Input for tests, injected into the current runtime: it takes effect at the next frame's input step,
// as a player's would.
class InputDriver {
public:
    static engine::InputService& Service();
    // Parses the input-script text (see engine/input/InputScript.h) and plays it from now.
    static void Play(std::string_view script);
    static void Press(engine::KeyCode key) { Service().PressKey(key); }
    static void Release(engine::KeyCode key) { Service().ReleaseKey(key); }
    static void SetMove(engine::Vector2 value) { Service().SetActionValue("Move", value); }
    // One finger down at `from`, moved to `to`, lifted there, all at the next input step.
    static void Swipe(int fingerId, engine::Vector2 from, engine::Vector2 to);
    // A finger pressed and lifted on the middle of a screen element (overlay canvas), at the next input
    // step, routed through the UI event system.
    static void Tap(const engine::GameObject& element);
};

}  // namespace testsupport
