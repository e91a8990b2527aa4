/*
 * Queues input from method calls and from a timed script, then turns it into per-frame state for
 * keys, touches, pointer and named actions. The injecting methods append an event to one pending
 * list, so different kinds of input keep their relative order. Once a frame RunPhase clears the
 * one-frame state, adds the script events that are due, applies the whole batch in order and
 * lastly refreshes the actions from the held keys. Touch, pointer and scroll events are also
 * forwarded to the UI event system while routeToUI is set.
 */
#include "engine/input/InputService.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

using Kind = InputScript::Kind;

InputService::InputService() { InstallDefaultActions(); }

// Skips slot 0, KeyCode::None, so a stray None event never counts as a key. Mouse buttons share
// the array and do count.
bool InputService::anyKey() const {
    return std::any_of(held.begin() + 1, held.end(), [](bool h) { return h; });
}

// The match is exact, including case. The pointer survives later additions, because the vector
// holds unique_ptrs, but dangles once the action is removed or replaced.
InputAction* InputService::FindAction(std::string_view name) {
    for (auto& a : actions) {
        if (a->name() == name) return a.get();
    }
    return nullptr;
}

InputAction& InputService::AddAction(std::string name, InputActionType type) {
    // Names stay unique: an action of the same name is destroyed first, along with its bindings.
    // This must precede the std::move below, which empties the name.
    RemoveAction(name);
    actions.push_back(std::make_unique<InputAction>(std::move(name), type));
    return *actions.back();
}

void InputService::RemoveAction(std::string_view name) {
    std::erase_if(actions, [name](const auto& a) { return a->name() == name; });
}

void InputService::InstallDefaultActions() {
    // Calling this again resets the default actions to their original bindings and leaves actions
    // with other names alone. The FindAction results below are dereferenced unchecked, so each
    // name used there must stay in kDefaultActions.
    for (const DefaultAction& a : kDefaultActions) AddAction(std::string(a.name), a.type);
    InputAction& move = *FindAction("Move");
    move.AddDirectionBinding(KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D);
    move.AddDirectionBinding(KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow);
    FindAction("Jump")->AddKeyBinding(KeyCode::Space);
    FindAction("Attack")->AddKeyBinding(KeyCode::J);
    FindAction("Drop")->AddKeyBinding(KeyCode::G);
    FindAction("Tele")->AddKeyBinding(KeyCode::H);
    FindAction("Up")->AddKeyBinding(KeyCode::R);
    FindAction("Up")->AddKeyBinding(KeyCode::PageUp);
    FindAction("Down")->AddKeyBinding(KeyCode::Z);
    FindAction("Down")->AddKeyBinding(KeyCode::PageDown);
}

void InputService::PressKey(KeyCode key) { pending.push_back({.kind = Kind::KeyDown, .key = key}); }
void InputService::ReleaseKey(KeyCode key) { pending.push_back({.kind = Kind::KeyUp, .key = key}); }
void InputService::TouchDown(int fingerId, Vector2 position) {
    pending.push_back({.kind = Kind::TouchDown, .fingerId = fingerId, .value = position});
}
void InputService::TouchMove(int fingerId, Vector2 position) {
    pending.push_back({.kind = Kind::TouchMove, .fingerId = fingerId, .value = position});
}
// The flag stays false, which tells Apply that no lift position was given and the touch ends where
// it last was.
void InputService::TouchUp(int fingerId) { pending.push_back({.kind = Kind::TouchUp, .fingerId = fingerId}); }
void InputService::TouchCancel(int fingerId) {
    pending.push_back({.kind = Kind::TouchCancel, .fingerId = fingerId});
}
void InputService::PointerMove(Vector2 position) {
    pending.push_back({.kind = Kind::PointerMove, .value = position});
}
void InputService::PointerDown(Vector2 position) {
    pending.push_back({.kind = Kind::PointerDown, .value = position});
}
void InputService::PointerUp(Vector2 position) {
    pending.push_back({.kind = Kind::PointerUp, .value = position});
}
void InputService::Scroll(Vector2 scrollDelta) {
    pending.push_back({.kind = Kind::Scroll, .value = scrollDelta});
}
// The name is looked up when the event is applied, so an unknown one shows up as a warning in the
// next input step, not here.
void InputService::SetActionValue(std::string name, Vector2 value) {
    pending.push_back({.kind = Kind::Action, .value = value, .action = std::move(name)});
}
void InputService::ReleaseAction(std::string name) {
    pending.push_back({.kind = Kind::ActionRelease, .action = std::move(name)});
}
void InputService::SetApplicationFocus(bool value) {
    pending.push_back({.kind = Kind::Focus, .flag = value});
}
void InputService::SetApplicationPause(bool value) {
    pending.push_back({.kind = Kind::Pause, .flag = value});
}

void InputService::Play(InputScript value) {
    script = std::move(value);
    // Rewinding the index and taking a new start time belong together: event times are measured
    // from scriptStart, so an event at 0.0 is due at the next input step.
    next = 0;
    scriptStart = Time::unscaledTimeAsDouble();
}

Touch* InputService::FindTouch(int fingerId) {
    for (Touch& t : touchList) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

// Key edges last one frame. A finished touch stays listed for the frame in which it ended, so
// readers can see Ended or Canceled, and is dropped here on the next one. The survivors start as
// Stationary with no delta until a move arrives.
void InputService::BeginFrame() {
    down.fill(false);
    up.fill(false);
    std::erase_if(touchList, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touchList) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
}

void InputService::RunPhase(FramePhase /*phase*/) {
    BeginFrame();
    const double elapsed = Time::unscaledTimeAsDouble() - scriptStart;
    // The list is sorted by time, so the loop can stop at the first event still to come. The small
    // tolerance keeps rounding in the subtraction from delaying an event by a frame. Script events
    // land behind input already injected since the last step.
    while (next < script.events().size() && script.events()[next].time <= elapsed + 1e-9) {
        pending.push_back(script.events()[next++]);
    }
    // Focus and pause callbacks may inject more input; that waits for the next frame.
    std::vector<InputScript::Event> batch;
    // Swapping also keeps the loop valid: a callback that injects input grows pending, not the
    // vector being iterated.
    batch.swap(pending);
    for (const auto& e : batch) Apply(e);
    // Runs after the whole batch, so actions see the final key state of the frame.
    for (auto& a : actions) a->Refresh([this](KeyCode k) { return held[Index(k)]; });
}

void InputService::Apply(const InputScript::Event& e) {
    switch (e.kind) {
        case Kind::KeyDown:
            // The edge is set only on a real change, so a repeated press of a held key raises
            // nothing. A press and release in one batch leave down and up both true and held
            // false, so a quick tap is still visible through its edges.
            if (!held[Index(e.key)]) down[Index(e.key)] = true;
            held[Index(e.key)] = true;
            break;
        case Kind::KeyUp:
            if (held[Index(e.key)]) up[Index(e.key)] = true;
            held[Index(e.key)] = false;
            break;
        case Kind::TouchDown:
            if (FindTouch(e.fingerId)) {
                Debug::LogWarningFormat("Input: finger {} is already down", e.fingerId);
                break;
            }
            touchList.push_back({.fingerId = e.fingerId, .position = e.value, .phase = TouchPhase::Began});
            if (routeToUI) UIEventSystem::Get().PointerDown(e.fingerId, e.value);
            break;
        case Kind::TouchMove:
            if (Touch* t = FindTouch(e.fingerId)) {
                // Several moves in one frame add up: from x 10 to 15 to 22 gives a delta of 5 + 7
                // = 12. The delta must be taken before the position is overwritten.
                t->deltaPosition += e.value - t->position;
                t->position = e.value;
                // A touch that lands and moves in the same frame still reports Began, so its start
                // is not missed.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                if (routeToUI) UIEventSystem::Get().PointerMove(e.fingerId, e.value);
            } else {
                Debug::LogWarningFormat("Input: finger {} moved without touching down", e.fingerId);
            }
            break;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (Touch* t = FindTouch(e.fingerId)) {
                // For lifts and cancels the flag means the event carries a final position; without
                // it, value is just the default and must not be used.
                if (e.flag) {
                    t->deltaPosition += e.value - t->position;
                    t->position = e.value;
                }
                t->phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                if (routeToUI) UIEventSystem::Get().PointerUp(e.fingerId, t->position);
            } else {
                Debug::LogWarningFormat("Input: finger {} lifted without touching down", e.fingerId);
            }
            break;
        case Kind::PointerMove:
            pointer = e.value;
            if (routeToUI) UIEventSystem::Get().PointerMove(kMousePointerId, e.value);
            break;
        case Kind::PointerDown:
            pointer = e.value;
            // The left button goes through the ordinary key path, so Mouse0 gets the same held
            // state and edges as a key, and it is up to date before the UI is told.
            Apply({.kind = Kind::KeyDown, .key = KeyCode::Mouse0});
            if (routeToUI) UIEventSystem::Get().PointerDown(kMousePointerId, e.value);
            break;
        case Kind::PointerUp:
            pointer = e.value;
            Apply({.kind = Kind::KeyUp, .key = KeyCode::Mouse0});
            if (routeToUI) UIEventSystem::Get().PointerUp(kMousePointerId, e.value);
            break;
        case Kind::Scroll:
            if (routeToUI) UIEventSystem::Get().Scroll(kMousePointerId, pointer, e.value);
            break;
        case Kind::Action:
        case Kind::ActionRelease:
            if (InputAction* a = FindAction(e.action)) {
                if (e.kind == Kind::Action) {
                    a->SetExternalValue(e.value);
                } else {
                    a->ClearExternalValue();
                }
            } else {
                Debug::LogWarningFormat("Input: no action named '{}'", e.action);
            }
            break;
        case Kind::Focus:
            // Stored before the callbacks run, so a component that asks the service from its
            // callback reads the new state. Events later in the batch are not applied yet at that
            // point.
            focused = e.flag;
            Runtime::Current().SendApplicationFocus(e.flag);
            break;
        case Kind::Pause:
            paused = e.flag;
            Runtime::Current().SendApplicationPause(e.flag);
            break;
    }
}

}  // namespace engine
