#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// Named events, each with any number of callbacks. A callback is a shared handle, so the one that
// registered it can unregister that very callback.
class Observer {
public:
    using Callback = std::shared_ptr<const std::function<void()>>;
    static Callback MakeCallback(std::function<void()> fn) {
        return std::make_shared<const std::function<void()>>(std::move(fn));
    }

    std::map<std::string, std::vector<Callback>, std::less<>> events;

    void RegisterEvent(const std::string& name, Callback callback);
    // The entry stays, possibly empty.
    void UnregisterEvent(std::string_view name, const Callback& callback);
    // Every callback of the name, in registration order; nothing for an unknown or empty name.
    void PatchEvent(std::string_view name);
    void ClearEvents() { events.clear(); }
};

}  // namespace foundation
