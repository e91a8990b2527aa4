#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType type, PointerEventData& eventData) {
    // Callbacks may add entries; the copies share their listeners, so a listener removed meanwhile is
    // still skipped.
    std::vector<UIEvent<PointerEventData&>> calls;
    for (const Entry& e : triggers) {
        if (e.eventID == type) calls.push_back(e.callback);
    }
    for (auto& call : calls) call.Invoke(eventData);
}

}  // namespace engine
