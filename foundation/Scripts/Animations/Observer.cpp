/*
 * Keeps callbacks in a list per event name and calls them in order.
 */
#include "foundation/Scripts/Animations/Observer.h"

#include <algorithm>

namespace foundation {

void Observer::RegisterEvent(const std::string& name, Callback callback) {
    // Empty handles are refused here, which lets PatchEvent dereference each entry unchecked.
    if (!callback) return;
    events[name].push_back(std::move(callback));
}

void Observer::UnregisterEvent(std::string_view name, const Callback& callback) {
    const auto it = events.find(name);
    if (it == events.end()) return;
    auto& list = it->second;
    // Compares handles, not function contents, and removes one match; a callback registered twice
    // must be unregistered twice.
    const auto at = std::find(list.begin(), list.end(), callback);
    if (at != list.end()) list.erase(at);
}

void Observer::PatchEvent(std::string_view name) {
    const auto it = events.find(name);
    if (it == events.end() || it->second.empty()) return;
    // A callback may register or unregister others; this call runs the ones registered now.
    const std::vector<Callback> callbacks = it->second;
    for (const Callback& c : callbacks) (*c)();
}

}  // namespace foundation
