#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class InputAction;

// An on-screen control for a named button action ("Drop", "Tele"): the action is held down while a
// pointer presses the control, as the on-screen stick drives "Move", so game code reads one action
// whether it came from a key or a finger. The object needs a raycast-target graphic to be pressed. The
// control lets go when the pointer lifts, when it is hidden or disabled, and when the app loses focus.
class ScreenActionButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string actionName;

    bool IsHeld() const { return held; }
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void LetGo();
    // Found by name at each press and release, so an action installed or replaced meanwhile is met.
    static InputAction* Find(const std::string& name);
    std::string heldAction;
    bool held = false;
};

}  // namespace engine
