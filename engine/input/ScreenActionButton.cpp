#include "engine/input/ScreenActionButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputService.h"

namespace engine {

// Letting go may come while the runtime ends; pressing only while it runs.
InputAction* ScreenActionButton::Find(const std::string& name) {
    if (!Runtime::HasCurrent()) return nullptr;
    InputService* input = Runtime::Current().FindService<InputService>();
    return input ? input->FindAction(name) : nullptr;
}

void ScreenActionButton::OnPointerDown(PointerEventData& /*eventData*/) {
    if (held) return;  // a second finger on a held control changes nothing
    InputAction* action = Runtime::Current().Service<InputService>().FindAction(actionName);
    if (!action) {
        Debug::LogWarningFormat("[ScreenActionButton] {} presses nothing: there is no action '{}'",
                                gameObject().name(), actionName);
        return;
    }
    action->Hold();
    heldAction = actionName;
    held = true;
}

void ScreenActionButton::OnPointerUp(PointerEventData& /*eventData*/) { LetGo(); }

void ScreenActionButton::OnDisable() { LetGo(); }
void ScreenActionButton::OnApplicationFocus(bool /*focused*/) { LetGo(); }
void ScreenActionButton::OnApplicationPause(bool /*paused*/) { LetGo(); }

void ScreenActionButton::LetGo() {
    if (!held) return;
    held = false;
    if (InputAction* action = Find(heldAction)) action->LetGo();
}

}  // namespace engine
