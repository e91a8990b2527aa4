#include "engine/core/Routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Frame lengths are floats; without slack, ten frames of 0.01 s would fall short of a 0.1 s wait.
constexpr double kTimeSlack = 1e-6;
constexpr size_t kPrefetchAhead = 8;
}  // namespace

using detail::RoutineTask;
using detail::WaitKind;

namespace {
// Tasks share the frames' pool.
template <typename T>
struct RoutineAllocator {
    using value_type = T;
    RoutineAllocator() = default;
    template <typename U>
    RoutineAllocator(const RoutineAllocator<U>& /*other*/) {}
    T* allocate(std::size_t n) {
        return static_cast<T*>(detail::PoolAllocate(detail::PoolKind::Routines, n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        detail::PoolFree(detail::PoolKind::Routines, p, n * sizeof(T));
    }
    template <typename U>
    bool operator==(const RoutineAllocator<U>& /*other*/) const {
        return true;
    }
};
}  // namespace

// --- Routine -----------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    RoutineTask* task = parent.promise().task;
    Handle child = release();
    child.promise().task = task;
    child.promise().caller = parent;
    task->leaf = child;
    return child;  // the child's first step runs now
}

void Routine::promise_type::unhandled_exception() {
    if (!task) return;
    task->error = std::current_exception();
    RoutineScheduler::current->NeedAttention(*task);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    RoutineTask* task = h.promise().task;
    if (task->error) {
        // The scheduler destroys the whole stack and reports the error.
        task->done = true;
        return std::noop_coroutine();
    }
    const Handle caller = h.promise().caller;
    h.destroy();
    task->leaf = caller;
    if (!caller) {
        task->done = true;
        RoutineScheduler::current->NeedAttention(*task);
        return std::noop_coroutine();
    }
    return caller;
}

void RoutineTask::DestroyFrames() {
    // Leaf first, as the stack would unwind.
    for (Routine::Handle h = leaf; h;) {
        const Routine::Handle caller = h.promise().caller;
        h.destroy();
        h = caller;
    }
    leaf = {};
    done = true;
}

// --- Coroutine ---------------------------------------------------------------------------------------

bool Coroutine::IsRunning() const {
    auto t = task.lock();
    return t && !t->done;
}

void Coroutine::await_suspend(Routine::Handle h) const {
    RoutineTask* t = h.promise().task;
    t->wait = WaitKind::Task;
    t->Polled().awaited = task;
    RoutineScheduler::current->Enqueue(*t, 0.0);
}

// --- Awaitables --------------------------------------------------------------------------------------

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* t = h.promise().task;
    t->wait = kind;
    if (predicate) t->Polled().predicate = std::move(predicate);
    if (operation) t->Polled().operation = std::move(operation);
    RoutineScheduler::current->Enqueue(*t, seconds);
}

detail::WaitAwaiter WaitSeconds(float seconds) { return {WaitKind::Seconds, seconds}; }
detail::WaitAwaiter WaitSecondsRealtime(float seconds) { return {WaitKind::SecondsRealtime, seconds}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitKind::Until, 0.0, std::move(predicate)};
}
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return {WaitKind::While, 0.0, std::move(predicate)};
}
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    return {WaitKind::Async, 0.0, {}, std::move(operation)};
}

// --- Scheduler ---------------------------------------------------------------------------------------

namespace {
bool IsTimed(WaitKind kind) { return kind == WaitKind::Seconds || kind == WaitKind::SecondsRealtime; }

// Orders the seconds heaps: the earliest due on top, ties in the order they began waiting.
struct DueLater {
    template <typename T>
    bool operator()(const T& a, const T& b) const {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};

bool PollReady(const RoutineTask& t) {
    static const detail::PolledWait kNothing;
    const detail::PolledWait& w = t.polled ? *t.polled : kNothing;
    switch (t.wait) {
        case WaitKind::Until:
            return !w.predicate || w.predicate();
        case WaitKind::While:
            return !w.predicate || !w.predicate();
        case WaitKind::Task: {
            auto other = w.awaited.lock();
            return !other || other->done;
        }
        case WaitKind::Async:
            return !w.operation || w.operation->isDone();
        default:
            return true;
    }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::allocate_shared<RoutineTask>(RoutineAllocator<RoutineTask>{});
    task->owner = Ref<Component>(owner);
    Routine::Handle root = routine.release();
    root.promise().task = task.get();
    task->leaf = root;
    tasks.push_back(task);
    byOwner[&owner].push_back(task.get());
    Coroutine handle(task);
    const Running running(this);
    Resume(*task);  // the first step runs inside the start call
    return handle;
}

void RoutineScheduler::Enqueue(RoutineTask& t, double seconds) {
    switch (t.wait) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
        case WaitKind::FixedStep:
            // As a phase awaiter would: the task is left alone until it resumes.
            PhaseQueue(std::exchange(t.wait, WaitKind::None)).push_back(&t, t.leaf);
            return;
        default:
            break;
    }
    t.queued = true;
    switch (t.wait) {
        case WaitKind::Seconds:
            scaled.push_back({Time::timeAsDouble() + seconds, nextOrder++, &t, frame});
            std::push_heap(scaled.begin(), scaled.end(), DueLater{});
            break;
        case WaitKind::SecondsRealtime:
            unscaled.push_back({Time::unscaledTimeAsDouble() + seconds, nextOrder++, &t, frame});
            std::push_heap(unscaled.begin(), unscaled.end(), DueLater{});
            break;
        default:
            polled.push_back({&t, frame});
            break;
    }
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    auto task = coroutine.task.lock();
    if (!task || task->done) return;
    if (IsRunning(*task)) {
        task->killRequested = true;
        NeedAttention(*task);
    } else {
        Retire(*task);
    }
}

void RoutineScheduler::StopAll(const Component& owner) { StopAllOf({&owner}); }

void RoutineScheduler::StopAllOf(const std::vector<const Component*>& owners) {
    for (const Component* owner : owners) {
        auto it = byOwner.find(owner);
        if (it == byOwner.end()) continue;
        // By index: a frame's destructor may start routines (and grow this list).
        std::vector<RoutineTask*>& owned = it->second;
        for (size_t i = 0; i < owned.size(); ++i) {
            RoutineTask* task = owned[i];
            if (task->done) continue;
            if (IsRunning(*task)) {
                task->killRequested = true;
                NeedAttention(*task);
            } else {
                Retire(*task);
            }
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (auto& task : tasks) {
        if (!task->done && !IsRunning(*task)) task->DestroyFrames();
    }
    for (auto* queue : {&nextFrame, &endOfFrame, &fixedStep, &batch}) queue->clear();
    polled.clear();
    polledBatch.clear();
    nextFrameDue = 0;
    scaled.clear();
    unscaled.clear();
    deferred.clear();
    staleTimed = 0;
    stalePhase = 0;
    tasks.clear();
    byOwner.clear();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return !t->done; }));
}

// Ends a routine that is not running now; an entry of it left in a queue is dropped when reached.
void RoutineScheduler::Retire(RoutineTask& task) {
    // A routine that has not ended is waiting in a queue; with no wait of its own, in a phase's.
    if (!task.done && task.wait == WaitKind::None && !task.queued) {
        task.queued = true;
        ++stalePhase;
    }
    const bool staleInHeap = task.queued && !task.done && IsTimed(task.wait);
    task.DestroyFrames();
    dirty = true;
    if (!staleInHeap) return;
    // Long seconds waits of stopped routines would otherwise hold their memory until due.
    if (++staleTimed > 64 && staleTimed * 2 > scaled.size() + unscaled.size()) DropStaleTimed();
}

void RoutineScheduler::DropStaleTimed() {
    for (auto* heap : {&scaled, &unscaled}) {
        std::erase_if(*heap, [this](const Timed& e) {
            if (!e.task->done) return false;
            e.task->queued = false;
            dirty = true;
            return true;
        });
        std::make_heap(heap->begin(), heap->end(), DueLater{});
    }
    staleTimed = 0;
}

bool RoutineScheduler::IsRunning(const RoutineTask& task) const {
    return resuming == &task || std::find(outerSteps.begin(), outerSteps.end(), &task) != outerSteps.end();
}

void RoutineScheduler::ResumeInside(RoutineTask& task, Routine::Handle leaf) {
    struct Nest {
        explicit Nest(RoutineScheduler& s) : scheduler(s) {
            scheduler.outerSteps.push_back(std::exchange(scheduler.resuming, nullptr));
        }
        ~Nest() {
            scheduler.resuming = scheduler.outerSteps.back();
            scheduler.outerSteps.pop_back();
        }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;
        RoutineScheduler& scheduler;
    };
    const Nest nest(*this);
    Resume(task, leaf);
}

// A step ended in an error, a stop of its own routine or the routine's end.
void RoutineScheduler::AfterStep(RoutineTask& task) {
    task.attention = false;
    --attentionPending;
    // Every way an owner goes (destroy, deactivation) stops its routines first, so a queued routine's
    // owner is alive when it resumes.
    if (task.error) {
        const std::exception_ptr error = std::exchange(task.error, nullptr);
        Component* owner = task.owner.get();
        Retire(task);
        Runtime::Current().ReportException(owner, "routine", error);
        return;
    }
    if (task.killRequested && !task.done) Retire(task);
    dirty = true;
}

void RoutineScheduler::TaskQueue::Grow(size_t needed) {
    const size_t count = size();
    slots.resize(std::max({needed + kMargin, slots.size() * 2, size_t{16}}));
    next = slots.data() + count;
    limit = slots.data() + (slots.size() - kMargin);
}

void RoutineScheduler::TaskQueue::GrowAndPush(RoutineTask* task, Routine::Handle leaf) {
    Grow(size() + 1);
    push_back(task, leaf);
}

void RoutineScheduler::TaskQueue::Append(const Queued* first, const Queued* last) {
    const auto n = static_cast<size_t>(last - first);
    if (n > static_cast<size_t>(limit - next)) Grow(size() + n);
    next = std::copy(first, last, next);
}

void RoutineScheduler::TaskQueue::Prepend(const Queued* first, const Queued* last) {
    const auto n = static_cast<size_t>(last - first);
    if (n > static_cast<size_t>(limit - next)) Grow(size() + n);
    Queued* begin = slots.data();
    std::move_backward(begin, next, next + n);
    std::copy(first, last, begin);
    next += n;
}

// Resumes the first `count` entries of `queue`; the others, and routines that begin waiting during the
// pass, wait for the next pass.
void RoutineScheduler::ResumeQueue(TaskQueue& queue, size_t count) {
    const size_t end = std::min(count, queue.size());
    if (end == 0) return;
    batch.swap(queue);
    queue.Append(batch.data() + end, batch.data() + batch.size());
    // Nothing but this pass touches the batch, so its entries stay put while routines run.
    const Queued* entries = batch.data();
    size_t i = 0;
    try {
        for (; i < end; ++i) {
            // Frames are spread over the pool: fetch ahead, into the margin past the end at worst, where a
            // stale entry costs nothing.
            static_assert(kPrefetchAhead <= TaskQueue::kMargin);
            __builtin_prefetch(entries[i + kPrefetchAhead].leaf.address());
            const Queued entry = entries[i];
            RoutineTask& t = *entry.task;
            // Only a stopped routine's entry needs its task read: it must not resume.
            if (stalePhase != 0 && t.done) [[unlikely]] {
                t.queued = false;
                --stalePhase;
                dirty = true;
                continue;
            }
            Resume(t, entry.leaf);
        }
    } catch (...) {
        // The test mode rethrows a routine's error: the rest keep waiting.
        queue.Prepend(batch.data() + i + 1, batch.data() + end);
        batch.clear();
        throw;
    }
    batch.clear();
}

void RoutineScheduler::ResumeTimed(std::vector<Timed>& heap, double now) {
    deferred.clear();
    try {
        while (!heap.empty() && now >= heap.front().due - kTimeSlack) {
            std::pop_heap(heap.begin(), heap.end(), DueLater{});
            const Timed entry = heap.back();
            heap.pop_back();
            RoutineTask& t = *entry.task;
            if (t.done) {
                t.queued = false;
                if (staleTimed > 0) --staleTimed;
                dirty = true;
                continue;
            }
            if (entry.frame >= frame) {  // even a zero wait takes a frame
                deferred.push_back(entry);
                continue;
            }
            t.queued = false;
            t.wait = WaitKind::None;
            Resume(t);
        }
    } catch (...) {
        for (const Timed& e : deferred) {
            heap.push_back(e);
            std::push_heap(heap.begin(), heap.end(), DueLater{});
        }
        deferred.clear();
        throw;
    }
    for (const Timed& e : deferred) {
        heap.push_back(e);
        std::push_heap(heap.begin(), heap.end(), DueLater{});
    }
    deferred.clear();
}

void RoutineScheduler::ResumePolled() {
    if (polled.empty()) return;
    polledBatch.swap(polled);
    size_t i = 0;
    try {
        for (; i < polledBatch.size(); ++i) {
            const Waiting entry = polledBatch[i];
            RoutineTask& t = *entry.task;
            if (t.done) {
                t.queued = false;
                dirty = true;
                continue;
            }
            bool ready = false;
            if (entry.frame < frame) {  // first tested on the next frame
                try {
                    ready = PollReady(t);
                } catch (...) {
                    // A predicate threw: the routine ends, like one whose own step threw.
                    t.queued = false;
                    Component* owner = t.owner.get();
                    Retire(t);
                    Runtime::Current().ReportException(owner, "routine", std::current_exception());
                    continue;
                }
            }
            if (t.done) {  // the predicate stopped its own routine
                t.queued = false;
                dirty = true;
                continue;
            }
            if (!ready) {
                polled.push_back(entry);
                continue;
            }
            t.queued = false;
            t.wait = WaitKind::None;
            if (t.polled) *t.polled = {};
            Resume(t);
        }
    } catch (...) {
        polled.insert(polled.end(), polledBatch.begin() + static_cast<std::ptrdiff_t>(i + 1),
                      polledBatch.end());
        polledBatch.clear();
        throw;
    }
    polledBatch.clear();
}

void RoutineScheduler::ResumeFrameWaits() {
    const Running running(this);
    // Waits begun during this frame's earlier phases sit behind those due now.
    ResumeQueue(nextFrame, std::exchange(nextFrameDue, 0));
    ResumeTimed(scaled, Time::timeAsDouble());
    ResumeTimed(unscaled, Time::unscaledTimeAsDouble());
    ResumePolled();
    Compact();
}

void RoutineScheduler::ResumeFixedStep() {
    const Running running(this);
    ResumeQueue(fixedStep, fixedStep.size());
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const Running running(this);
    ResumeQueue(endOfFrame, endOfFrame.size());
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty) return;
    dirty = false;
    const auto gone = [](const RoutineTask& t) { return t.done && !t.queued; };
    for (const auto& t : tasks) {
        if (!gone(*t)) continue;
        auto it = byOwner.find(t->owner.rawPointer());
        if (it == byOwner.end()) continue;
        std::erase(it->second, t.get());
        if (it->second.empty()) byOwner.erase(it);
    }
    std::erase_if(tasks, [&gone](const auto& t) { return gone(*t); });
}

}  // namespace engine
