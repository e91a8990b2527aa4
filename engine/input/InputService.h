#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

// The input state of one runtime. Everything injected (by a test, a script or the program) waits for
// the next frame's input step, so a frame sees one consistent state from its first callback on.
class InputService : public RuntimeService {
public:
    InputService();

    // --- Reading (see also the Input facade) ---
    bool GetKey(KeyCode key) const { return held[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up[Index(key)]; }
    bool anyKey() const;
    const std::vector<Touch>& touches() const { return touchList; }
    Vector2 pointerPosition() const { return pointer; }
    // The player's keys act only where a keyboard is present; the debug shortcuts need debug shortcuts on
    // too (see Input).
    bool keyboardPresent() const { return hasKeyboard; }
    void SetKeyboardPresent(bool value) { hasKeyboard = value; }
    bool debugShortcuts() const { return hasKeyboard && debugKeys; }
    void SetDebugShortcuts(bool value) { debugKeys = value; }
    bool applicationFocused() const { return focused; }
    // Touches (by finger id) and the mouse (pointer id -1) also press, move and release UI pointers.
    bool routeToUI = true;
    static constexpr int kMousePointerId = -1;
    bool applicationPaused() const { return paused; }

    // Null when the project has no action of that name.
    InputAction* FindAction(std::string_view name);
    InputAction& AddAction(std::string name, InputActionType type);
    void RemoveAction(std::string_view name);
    struct DefaultAction {
        std::string_view name;
        InputActionType type;
    };
    // The project's actions, the only ones an input script may name.
    static constexpr DefaultAction kDefaultActions[] = {
        {"Move", InputActionType::Value},    {"Jump", InputActionType::Button},
        {"Attack", InputActionType::Button}, {"Drop", InputActionType::Button},
        {"Tele", InputActionType::Button},   {"Up", InputActionType::Button},
        {"Down", InputActionType::Button}};
    // The default actions with their keys: "Move" (WASD and arrows), "Jump" (Space), "Attack" (J),
    // "Drop" (G), "Tele" (H), "Up" (R, PageUp), "Down" (Z, PageDown). Installed when the service is made.
    void InstallDefaultActions();

    // --- Injecting (applied at the next input step) ---
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);
    void PointerMove(Vector2 position);
    void PointerDown(Vector2 position);  // the left button: KeyCode::Mouse0
    void PointerUp(Vector2 position);
    // The mouse wheel, at the pointer's position (see PointerEventData::scrollDelta).
    void Scroll(Vector2 scrollDelta);
    void SetActionValue(std::string name, Vector2 value);
    void ReleaseAction(std::string name);
    // Raise the application's focus and pause callbacks on every component at the next input step.
    void SetApplicationFocus(bool value);
    void SetApplicationPause(bool value);

    // Plays a script whose times count from now on the unscaled clock; replaces a running one.
    void Play(InputScript script);
    bool IsScriptRunning() const { return next < script.events().size(); }

    std::vector<FramePhase> Phases() const override { return {FramePhase::Input}; }
    void RunPhase(FramePhase phase) override;

private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    void Apply(const InputScript::Event& e);
    void BeginFrame();
    Touch* FindTouch(int fingerId);

    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::vector<Touch> touchList;
    Vector2 pointer;
    std::vector<std::unique_ptr<InputAction>> actions;
    std::vector<InputScript::Event> pending;
    InputScript script;
    size_t next = 0;
    double scriptStart = 0.0;
    bool hasKeyboard = false;
    bool debugKeys = false;
    bool focused = true;
    bool paused = false;
};

}  // namespace engine
