#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps one handler subscribed; dropping it (or calling Unsubscribe) removes the handler. Keep it as a
// member so a destroyed component never receives a call.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            cancel = std::exchange(other.cancel, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        if (auto c = std::exchange(cancel, {})) c();
    }
    bool IsActive() const { return static_cast<bool>(cancel); }

private:
    std::function<void()> cancel;
};

// A multicast event. Handlers run in subscription order; one removed during a raise is not called, one
// added during a raise waits for the next.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        state->slots.push_back(slot);
        std::weak_ptr<State> weakState = state;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto s = weakState.lock();
            auto sl = weakSlot.lock();
            if (!sl) return;
            sl->alive = false;
            if (!s) return;
            if (s->raising == 0) {
                std::erase(s->slots, sl);
            } else {
                s->dirty = true;
            }
        });
    }

    void Invoke(Args... args) {
        std::shared_ptr<State> keep = state;
        ++keep->raising;
        const size_t count = keep->slots.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = keep->slots[i];
            if (slot->alive) slot->handler(args...);
        }
        if (--keep->raising == 0 && keep->dirty) {
            std::erase_if(keep->slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
            keep->dirty = false;
        }
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    size_t HandlerCount() const {
        size_t n = 0;
        for (const auto& s : state->slots) n += s->alive ? 1 : 0;
        return n;
    }
    // Drops every handler; their subscriptions become inert.
    void Clear() {
        for (auto& s : state->slots) s->alive = false;
        if (state->raising == 0)
            state->slots.clear();
        else
            state->dirty = true;
    }

private:
    struct Slot {
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int raising = 0;
        bool dirty = false;
    };
    std::shared_ptr<State> state;
};

}  // namespace engine
