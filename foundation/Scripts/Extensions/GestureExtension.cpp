/*
 * Reads touch positions from the engine's touch list on each call and keeps no state of its own.
 */
#include "foundation/Scripts/Extensions/GestureExtension.h"

#include "engine/input/Input.h"

namespace HjExtension {

engine::Vector3 GestureExtension::GetFingerPosition(int id) {
    for (const engine::Touch& t : engine::Input::touches()) {
        if (t.fingerId == id) return {t.position.x, t.position.y, 0.f};
    }
    return engine::Vector3::zero;
}

engine::Vector3 GestureExtension::TouchPosition() {
    const auto& touches = engine::Input::touches();
    // front() on an empty list is undefined, so this check has to come first.
    if (touches.empty()) return engine::Vector3::zero;
    return {touches.front().position.x, touches.front().position.y, 0.f};
}

}  // namespace HjExtension
