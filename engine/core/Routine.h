#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/CellPool.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class AsyncOperation;
class RoutineScheduler;

namespace detail {
enum class WaitKind : unsigned char {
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
        std::coroutine_handle<promise_type> caller;  // the routine awaiting this one; null at the root

        static void* operator new(std::size_t size) {
            return detail::PoolAllocate(detail::PoolKind::Routines, size);
        }
        static void operator delete(void* frame, std::size_t size) noexcept {
            detail::PoolFree(detail::PoolKind::Routines, frame, size);
        }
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
// The waits that need nothing but their phase's queue; the commonest, so kept small, inline, and with
// their queue known at compile time.
template <WaitKind Kind>
struct PhaseAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Awaitables. Each one suspends at least until the next frame's matching phase (a zero wait takes a frame).
inline detail::PhaseAwaiter<detail::WaitKind::NextFrame> NextFrame() { return {}; }
inline detail::PhaseAwaiter<detail::WaitKind::EndOfFrame> EndOfFrame() { return {}; }
inline detail::PhaseAwaiter<detail::WaitKind::FixedStep> NextFixedStep() { return {}; }
detail::WaitAwaiter WaitSeconds(float seconds);          // scaled time
detail::WaitAwaiter WaitSecondsRealtime(float seconds);  // unscaled time
// Predicates are first tested on the next frame. g++ 12 destroys a capturing lambda written inside the
// co_await expression twice; name the awaiter first: `auto wait = WaitUntil([this] {...}); co_await wait;`.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);

namespace detail {
// What a polled wait tests; only routines that wait on a predicate, another routine or an operation need
// it, so it lives apart from the task.
struct PolledWait {
    std::function<bool()> predicate;
    std::weak_ptr<RoutineTask> awaited;
    std::shared_ptr<AsyncOperation> operation;
};

// One started routine: its stack of frames (the leaf runs; each frame knows its caller) and what it waits
// for. A routine waiting for a phase is not touched from its suspension to its resumption: its queue entry
// holds all the pass needs, and `wait` stays None.
struct RoutineTask {
    WaitKind wait = WaitKind::None;  // a wait other than a phase's, until it resumes
    bool done = false;
    bool killRequested = false;
    bool queued = false;     // a queue entry points at this task; it is freed only once none does
    bool attention = false;  // the last step ended the routine, failed or stopped it
    Routine::Handle leaf;
    std::exception_ptr error;
    Ref<Component> owner;  // its raw pointer keys the scheduler's index by owner, even once destroyed
    std::unique_ptr<PolledWait> polled;

    PolledWait& Polled() {
        if (!polled) polled = std::make_unique<PolledWait>();
        return *polled;
    }
    void DestroyFrames();
};
}  // namespace detail

// Runs the routines of one runtime. Each kind of wait has its own queue, entered by the runtime's frame
// loop at its phase: next frame, scaled and unscaled seconds (ordered by due time), end of frame and fixed
// step wake only the routines that are due; predicates, awaited routines and asynchronous operations are
// polled. Within a queue, routines resume in the order they began waiting.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    Coroutine Start(Component& owner, Routine routine);
    void Stop(const Coroutine& coroutine);
    void StopAll(const Component& owner);
    void StopAllOf(const std::vector<const Component*>& owners);
    void StopEverything();

    size_t RunningCount() const;

private:
    friend class Runtime;
    friend class Coroutine;
    friend struct Routine::promise_type;
    friend struct Routine::promise_type::FinalAwaiter;
    friend struct detail::WaitAwaiter;
    template <detail::WaitKind>
    friend struct detail::PhaseAwaiter;

    struct Waiting {
        detail::RoutineTask* task;
        int frame;  // when it began waiting
    };
    // The leaf is read only once the task shows it still runs; keeping it here lets the resumption start
    // without waiting for the task.
    struct Queued {
        detail::RoutineTask* task;
        Routine::Handle leaf;
    };
    // The tasks waiting for one phase, in the order they began waiting. Growth stays out of line so that a
    // routine's suspension inlines to a few stores; the storage keeps a margin past the last task so
    // that a pass may look ahead without a bounds check.
    class TaskQueue {
    public:
        static constexpr size_t kMargin = 8;

        size_t size() const { return static_cast<size_t>(next - slots.data()); }
        bool empty() const { return next == slots.data(); }
        void clear() { next = slots.data(); }
        void push_back(detail::RoutineTask* task, Routine::Handle leaf) {
            if (next == limit) [[unlikely]]
                return GrowAndPush(task, leaf);  // a tail call: the common path keeps nothing across it
            next->task = task;
            next->leaf = leaf;
            ++next;
        }
        void swap(TaskQueue& other) noexcept {
            slots.swap(other.slots);  // the buffers, and so the pointers into them, change hands
            std::swap(next, other.next);
            std::swap(limit, other.limit);
        }
        void Append(const Queued* first, const Queued* last);
        void Prepend(const Queued* first, const Queued* last);
        // The entries, followed by the margin.
        const Queued* data() const { return slots.data(); }

    private:
        void Grow(size_t needed);
        [[gnu::noinline]] void GrowAndPush(detail::RoutineTask* task, Routine::Handle leaf);
        std::vector<Queued> slots;
        Queued* next = nullptr;   // past the last entry
        Queued* limit = nullptr;  // where the margin begins
    };
    struct Timed {
        double due;
        unsigned long long order;
        detail::RoutineTask* task;
        int frame;
    };

    void ResumeFrameWaits();  // next frame, seconds, then the polled waits
    void ResumeFixedStep();
    void ResumeEndOfFrame();

    // The scheduler whose routines run now: a suspension finds its queue here rather than through its task.
    static inline RoutineScheduler* current = nullptr;
    struct Running {
        explicit Running(RoutineScheduler* scheduler) : previous(std::exchange(current, scheduler)) {}
        ~Running() { current = previous; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        RoutineScheduler* previous;
    };

    void BeginFrame(int frameCount) {
        frame = frameCount;
        nextFrameDue = nextFrame.size();
    }
    void Enqueue(detail::RoutineTask& task, double seconds);
    template <detail::WaitKind Kind>
    TaskQueue& PhaseQueue() {
        if constexpr (Kind == detail::WaitKind::NextFrame) return nextFrame;
        if constexpr (Kind == detail::WaitKind::EndOfFrame) return endOfFrame;
        if constexpr (Kind == detail::WaitKind::FixedStep) return fixedStep;
    }
    TaskQueue& PhaseQueue(detail::WaitKind kind) {
        return kind == detail::WaitKind::NextFrame    ? nextFrame
               : kind == detail::WaitKind::EndOfFrame ? endOfFrame
                                                      : fixedStep;
    }
    // The task whose step runs now, and those whose steps it runs inside (a step may start a routine, whose
    // first step runs at once). They are kept here rather than on the tasks, so that a resumption need not
    // touch its task.
    bool IsRunning(const detail::RoutineTask& task) const;
    void NeedAttention(detail::RoutineTask& task) {
        if (task.attention) return;
        task.attention = true;
        ++attentionPending;
    }
    void Resume(detail::RoutineTask& task) { Resume(task, task.leaf); }
    void Resume(detail::RoutineTask& task, Routine::Handle leaf) {
        if (resuming) [[unlikely]]
            return ResumeInside(task, leaf);
        resuming = &task;
        leaf.resume();
        resuming = nullptr;
        if (attentionPending != 0) [[unlikely]]
            if (task.attention) AfterStep(task);
    }
    [[gnu::noinline]] void ResumeInside(detail::RoutineTask& task, Routine::Handle leaf);
    void AfterStep(detail::RoutineTask& task);
    void Retire(detail::RoutineTask& task);
    void ResumeQueue(TaskQueue& queue, size_t count);
    void ResumeTimed(std::vector<Timed>& heap, double now);
    void ResumePolled();
    void DropStaleTimed();
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineTask>> tasks;  // start order
    std::unordered_map<const Component*, std::vector<detail::RoutineTask*>> byOwner;
    TaskQueue nextFrame;
    TaskQueue endOfFrame;
    TaskQueue fixedStep;
    std::vector<Waiting> polled;
    std::vector<Timed> scaled;  // min-heaps by (due, order)
    std::vector<Timed> unscaled;
    TaskQueue batch;  // the entries a queue pass is working through
    std::vector<Waiting> polledBatch;
    std::vector<Timed> deferred;  // due seconds waits that began this frame
    size_t nextFrameDue = 0;      // next-frame waits begun before this frame: the front of the queue
    unsigned long long nextOrder = 0;
    size_t staleTimed = 0;        // entries of stopped routines still in the heaps
    size_t stalePhase = 0;        // entries of stopped routines still in the phase queues
    size_t attentionPending = 0;  // tasks whose attention flag is set
    detail::RoutineTask* resuming = nullptr;
    std::vector<detail::RoutineTask*> outerSteps;
    int frame = 0;  // the frame count, set by the runtime as each frame begins
    bool dirty = false;
};

// The awaiting frame is the task's leaf.
template <detail::WaitKind Kind>
inline void detail::PhaseAwaiter<Kind>::await_suspend(Routine::Handle h) const {
    RoutineScheduler::current->template PhaseQueue<Kind>().push_back(h.promise().task, h);
}

}  // namespace engine
