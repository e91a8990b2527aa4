#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The listener list of a UI control (a button's click, a slider's value). Listeners run in the order
// they were added; one removed while the event runs is not called.
template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a key for RemoveListener.
    int AddListener(Listener listener) {
        const int key = ++lastKey;
        entries.push_back(std::make_shared<Entry>(Entry{key, std::move(listener), true}));
        return key;
    }
    void RemoveListener(int key) {
        for (auto& e : entries) {
            if (e->key == key) e->alive = false;
        }
        Prune();
    }
    void RemoveAllListeners() {
        for (auto& e : entries) e->alive = false;
        Prune();
    }
    int ListenerCount() const {
        int n = 0;
        for (const auto& e : entries) n += e->alive ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++raising;
        const auto snapshot = entries;
        for (const auto& e : snapshot) {
            if (e->alive) {
                const Listener call = e->listener;
                call(args...);
            }
        }
        --raising;
        Prune();
    }

private:
    struct Entry {
        int key;
        Listener listener;
        bool alive;
    };
    void Prune() {
        if (raising == 0) std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !e->alive; });
    }
    std::vector<std::shared_ptr<Entry>> entries;
    int lastKey = 0;
    int raising = 0;
};

}  // namespace engine
