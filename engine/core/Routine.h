#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class AsyncOperation;
class RoutineScheduler;

namespace detail {
enum class WaitKind {
    None,
    NextFrame,
    EndOfFrame,
    FixedStep,
    Seconds,
    SecondsRealtime,
    Until,
    While,
    Task,
    Async
};
struct RoutineTask;
}  // namespace detail

// A resumable routine: a member function returning Routine, started with Component::StartCoroutine or
// awaited from another routine (`co_await Child();` runs the child's first step at once and resumes the
// caller when it ends).
class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle); }

    // Awaiting a routine from another routine.
    bool await_ready() const noexcept { return !handle; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// A handle to a started routine; empty when it could not start. It stays valid to query after the
// routine has ended.
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;
    explicit operator bool() const { return !task.expired(); }

    // Awaiting an already started routine waits until it ends.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Coroutine(std::weak_ptr<detail::RoutineTask> t) : task(std::move(t)) {}
    std::weak_ptr<detail::RoutineTask> task;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Awaitables. Each one suspends at least until the next frame's matching phase (a zero wait takes a frame).
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter EndOfFrame();
detail::WaitAwaiter NextFixedStep();
detail::WaitAwaiter WaitSeconds(float seconds);          // scaled time
detail::WaitAwaiter WaitSecondsRealtime(float seconds);  // unscaled time
// Predicates are first tested on the next frame. g++ 12 destroys a capturing lambda written inside the
// co_await expression twice; name the awaiter first: `auto wait = WaitUntil([this] {...}); co_await wait;`.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);

namespace detail {
struct RoutineTask {
    Ref<Component> owner;
    const Component* ownerKey = nullptr;
    std::vector<Routine::Handle> stack;  // root first, the running leaf last
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    int startFrame = 0;
    long long setPhase = 0;
    std::function<bool()> predicate;
    std::weak_ptr<RoutineTask> awaited;
    std::shared_ptr<AsyncOperation> operation;
    std::exception_ptr error;
    bool running = false;
    bool done = false;
    bool killRequested = false;

    void DestroyFrames();
};
}  // namespace detail

// Runs the routines of one runtime. Phases are entered by the runtime's frame loop.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    Coroutine Start(Component& owner, Routine routine);
    void Stop(const Coroutine& coroutine);
    void StopAll(const Component& owner);
    void StopAllOf(const std::vector<const Component*>& owners);
    void StopEverything();

    void ResumeFrameWaits();  // next frame, seconds, predicates, awaited routines, async operations
    void ResumeFixedStep();
    void ResumeEndOfFrame();

    size_t RunningCount() const;
    long long NextPhase() { return ++phase; }
    long long CurrentPhase() const { return phase; }

private:
    bool Ready(const detail::RoutineTask& task, detail::WaitKind phaseKind) const;
    void Resume(detail::RoutineTask& task);
    void ResumePhase(bool fixed, bool endOfFrame);
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineTask>> tasks;
    std::unordered_map<const Component*, std::vector<detail::RoutineTask*>> byOwner;
    long long phase = 1;
    bool dirty = false;
};

}  // namespace engine
