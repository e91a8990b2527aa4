#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Frame lengths are floats; without slack, ten frames of 0.01 s would fall short of a 0.1 s wait.
constexpr double kTimeSlack = 1e-6;
}  // namespace

using detail::RoutineTask;
using detail::WaitKind;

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
    task->stack.push_back(child);
    return child;  // the child's first step runs now
}

void Routine::promise_type::unhandled_exception() {
    if (task) task->error = std::current_exception();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    RoutineTask* task = h.promise().task;
    if (task->error) {
        // The scheduler destroys the whole stack and reports the error.
        task->done = true;
        return std::noop_coroutine();
    }
    task->stack.pop_back();
    h.destroy();
    if (task->stack.empty()) {
        task->done = true;
        return std::noop_coroutine();
    }
    return task->stack.back();
}

void RoutineTask::DestroyFrames() {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
    stack.clear();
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
    t->awaited = task;
    t->startFrame = Time::frameCount();
    t->setPhase = Runtime::Current().Routines().CurrentPhase();
}

// --- Awaitables --------------------------------------------------------------------------------------

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineTask* t = h.promise().task;
    t->wait = kind;
    t->startFrame = Time::frameCount();
    t->setPhase = Runtime::Current().Routines().CurrentPhase();
    t->predicate = std::move(predicate);
    t->operation = std::move(operation);
    if (kind == WaitKind::Seconds) t->until = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::SecondsRealtime) t->until = Time::unscaledTimeAsDouble() + seconds;
}

detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }
detail::WaitAwaiter NextFixedStep() { return {WaitKind::FixedStep}; }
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

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->owner = Ref<Component>(owner);
    task->ownerKey = &owner;
    Routine::Handle root = routine.release();
    root.promise().task = task.get();
    task->stack.push_back(root);
    tasks.push_back(task);
    byOwner[&owner].push_back(task.get());
    Coroutine handle(task);
    Resume(*task);  // the first step runs inside the start call
    return handle;
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    auto task = coroutine.task.lock();
    if (!task || task->done) return;
    if (task->running) {
        task->killRequested = true;
    } else {
        task->DestroyFrames();
    }
    dirty = true;
}

void RoutineScheduler::StopAll(const Component& owner) { StopAllOf({&owner}); }

void RoutineScheduler::StopAllOf(const std::vector<const Component*>& owners) {
    for (const Component* owner : owners) {
        auto it = byOwner.find(owner);
        if (it == byOwner.end()) continue;
        for (RoutineTask* task : it->second) {
            if (task->done) continue;
            if (task->running) {
                task->killRequested = true;
            } else {
                task->DestroyFrames();
            }
            dirty = true;
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (auto& task : tasks) {
        if (!task->done && !task->running) task->DestroyFrames();
    }
    tasks.clear();
    byOwner.clear();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return !t->done; }));
}

bool RoutineScheduler::Ready(const RoutineTask& t, WaitKind phaseKind) const {
    if (t.done || t.setPhase >= phase) return false;
    const int frame = Time::frameCount();
    switch (t.wait) {
        case WaitKind::None:
            return false;
        case WaitKind::FixedStep:
            return phaseKind == WaitKind::FixedStep;
        case WaitKind::EndOfFrame:
            return phaseKind == WaitKind::EndOfFrame;
        default:
            break;
    }
    if (phaseKind != WaitKind::NextFrame || frame <= t.startFrame) return false;
    switch (t.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return Time::timeAsDouble() >= t.until - kTimeSlack;
        case WaitKind::SecondsRealtime:
            return Time::unscaledTimeAsDouble() >= t.until - kTimeSlack;
        case WaitKind::Until:
            return !t.predicate || t.predicate();
        case WaitKind::While:
            return !t.predicate || !t.predicate();
        case WaitKind::Task: {
            auto other = t.awaited.lock();
            return !other || other->done;
        }
        case WaitKind::Async:
            return !t.operation || t.operation->isDone();
        default:
            return false;
    }
}

void RoutineScheduler::Resume(RoutineTask& taskRef) {
    RoutineTask* task = &taskRef;
    if (!task->owner) {
        task->DestroyFrames();
        dirty = true;
        return;
    }
    task->wait = WaitKind::None;
    task->predicate = nullptr;
    task->operation.reset();
    task->running = true;
    task->stack.back().resume();
    task->running = false;
    if (task->error) {
        std::exception_ptr error = std::exchange(task->error, nullptr);
        Component* owner = task->owner.get();
        task->DestroyFrames();
        dirty = true;
        Runtime::Current().ReportException(owner, "routine", error);
        return;
    }
    if (task->killRequested && !task->done) task->DestroyFrames();
    if (task->done) dirty = true;
}

void RoutineScheduler::ResumePhase(bool fixed, bool endOfFrame) {
    NextPhase();
    const WaitKind kind = fixed        ? WaitKind::FixedStep
                          : endOfFrame ? WaitKind::EndOfFrame
                                       : WaitKind::NextFrame;
    const size_t count = tasks.size();
    for (size_t i = 0; i < count; ++i) {
        // Tasks live on the heap and are only erased by Compact, so the pointer outlives this step even
        // when the routine starts others (which may grow `tasks`).
        RoutineTask* task = tasks[i].get();
        if (task->done) continue;
        if (!task->owner) {
            task->DestroyFrames();
            dirty = true;
            continue;
        }
        try {
            if (Ready(*task, kind)) Resume(*task);
        } catch (...) {
            // A predicate threw: the routine ends, like one whose own step threw.
            Component* owner = task->owner.get();
            if (!task->running) task->DestroyFrames();
            dirty = true;
            Runtime::Current().ReportException(owner, "routine", std::current_exception());
        }
    }
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() { ResumePhase(false, false); }
void RoutineScheduler::ResumeFixedStep() { ResumePhase(true, false); }
void RoutineScheduler::ResumeEndOfFrame() { ResumePhase(false, true); }

void RoutineScheduler::Compact() {
    if (!dirty) return;
    for (const auto& t : tasks) {
        if (!t->done) continue;
        auto it = byOwner.find(t->ownerKey);
        if (it == byOwner.end()) continue;
        std::erase(it->second, t.get());
        if (it->second.empty()) byOwner.erase(it);
    }
    std::erase_if(tasks, [](const auto& t) { return t->done; });
    dirty = false;
}

}  // namespace engine
