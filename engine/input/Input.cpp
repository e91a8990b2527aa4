/*
 * Forwards static input calls to the InputService of the current runtime, adapting arguments and
 * results where the two differ. Nothing is stored here: the service is looked up at each call, so
 * a call needs a current runtime.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/input/InputService.h"

namespace engine {
namespace {
InputService& Service() { return Runtime::Current().Service<InputService>(); }
// Mouse buttons are read as keys: button 1 gives the code one after Mouse0, so the three mouse
// codes must stay consecutive. Other numbers throw rather than reach an unrelated key.
KeyCode MouseKey(int button) {
    if (button < 0 || button > 2) throw std::out_of_range("mouse button " + std::to_string(button));
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
}  // namespace

bool Input::GetKey(KeyCode key) { return Service().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return Service().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return Service().GetKeyUp(key); }
bool Input::anyKey() { return Service().anyKey(); }
bool Input::GetMouseButton(int button) { return Service().GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return Service().GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return Service().GetKeyUp(MouseKey(button)); }
Vector3 Input::mousePosition() {
    const Vector2 p = Service().pointerPosition();
    return Vector3(p.x, p.y, 0.f);
}
int Input::touchCount() { return static_cast<int>(Service().touches().size()); }
// Returns a copy, which later changes to the list don't touch, whereas touches() passes on a
// reference. With no touches, index 0 throws too.
Touch Input::GetTouch(int index) {
    const auto& list = Service().touches();
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        throw std::out_of_range("touch index " + std::to_string(index) + " of " +
                                std::to_string(list.size()));
    }
    return list[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return Service().touches(); }
bool Input::keyboardPresent() { return Service().keyboardPresent(); }
void Input::SetKeyboardPresent(bool value) { Service().SetKeyboardPresent(value); }
bool Input::debugShortcuts() { return Service().debugShortcuts(); }
void Input::SetDebugShortcuts(bool value) { Service().SetDebugShortcuts(value); }
InputAction* Input::FindAction(std::string_view name) { return Service().FindAction(name); }

}  // namespace engine
