#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "foundation/Scripts/Animations/Observer.h"

namespace foundation {

// Relays animation events to code: a clip's event calls PatchEvent with the event's name as its text
// argument ("Action", "StartAction"), and every callback registered for that name runs.
class AnimationEventTrigger : public engine::Component {
public:
    Observer trigger;

    void RegisterEvent(const std::string& eventName, Observer::Callback callback) {
        trigger.RegisterEvent(eventName, std::move(callback));
    }
    void UnregisterEvent(std::string_view eventName, const Observer::Callback& callback) {
        trigger.UnregisterEvent(eventName, callback);
    }
    void PatchEvent(std::string_view eventName) { trigger.PatchEvent(eventName); }
    void ClearEvents() { trigger.ClearEvents(); }

protected:
    void OnMessage(std::string_view name, std::string_view argument) override {
        if (name == "PatchEvent") PatchEvent(argument);
    }
};

}  // namespace foundation
