/*
 * Forwards calls on a handle to the core it shares with its copies, so a change through one handle
 * shows in all of them. Calls on an empty handle do nothing or return a neutral value. Settings
 * that shape the run, such as loops and delay, are also ignored once the core has started, while
 * ease, id and auto-kill can still change.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Object.h"

namespace engine {

namespace {
// id() returns a reference, so an empty handle needs a string that outlives the call.
const std::string kNoId;
}  // namespace

float Tween::Duration(bool includeLoops) const {
    if (!core) return 0.f;
    if (!includeLoops) return core->duration;
    // -1 marks an endless tween, which has no total. Otherwise a duration of 2 with 3 loops gives
    // 6.
    if (core->Infinite()) return -1.f;
    return core->duration * static_cast<float>(std::max(core->loops, 1));
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core) return 0.f;
    // The core's elapsed time includes the delay, so this stays 0 until the delay has passed.
    const double t = std::max(core->elapsed - core->delay, 0.0);
    if (includeLoops) return static_cast<float>(t);
    // With duration 2, 5 seconds after the delay and 2 completed loops, the result is 1.
    return static_cast<float>(t - core->completedLoops * static_cast<double>(core->duration));
}

const std::string& Tween::id() const { return core ? core->id : kNoId; }

Tween& Tween::SetEase(Ease ease) {
    if (core) core->ease = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core && !core->started) {
        // Zero loops is treated as one run.
        core->loops = loops == 0 ? 1 : loops;
        core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core && !core->started) core->delay = std::max(seconds, 0.f);
    return *this;
}
Tween& Tween::SetUpdate(bool independent) {
    if (core) core->independentUpdate = independent;
    return *this;
}
Tween& Tween::SetId(std::string_view id) {
    if (core) core->id = std::string(id);
    return *this;
}
Tween& Tween::SetId(int id) { return SetId(std::to_string(id)); }
Tween& Tween::SetTarget(const Object& target) {
    if (core) {
        core->targetLifetime = target.Lifetime();
        core->targetKey = &target;
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (core && !core->started) core->relative = relative;
    return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
    if (core && !core->started) core->speedBased = speedBased;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core) core->autoKill = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    // Each event has a single slot, so setting a callback again replaces the earlier one.
    if (IsActive()) core->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (IsActive()) core->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (IsActive()) core->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (IsActive()) core->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (IsActive()) core->onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnWaypointChange(std::function<void(int)> callback) {
    if (IsActive()) core->onWaypointChange = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    // Keeps the core alive through callbacks that drop the last outside handle.
    const auto keep = core;
    if (complete) keep->Complete();
    keep->Kill();
}

void Tween::Complete() {
    if (!IsActive()) return;
    // Needed for the same reason as in Kill: a completion callback may drop this handle.
    const auto keep = core;
    keep->Complete();
}

void Tween::Pause() {
    if (IsActive()) core->playing = false;
}
void Tween::Play() {
    if (IsActive()) core->playing = true;
}
void Tween::TogglePause() {
    if (IsActive()) core->playing = !core->playing;
}
void Tween::Restart() {
    if (!IsActive()) return;
    const auto keep = core;
    keep->Rewind();
    // Set after rewinding; this flag is the only difference from Rewind, which leaves the tween
    // paused.
    keep->playing = true;
}
void Tween::Rewind() {
    if (!IsActive()) return;
    const auto keep = core;
    keep->Rewind();
    keep->playing = false;
}
void Tween::Goto(float seconds) {
    if (!IsActive()) return;
    const auto keep = core;
    keep->Goto(seconds);
}

detail::WaitAwaiter Tween::WaitForCompletion() const {
    // A weak pointer keeps the wait from prolonging the tween's life. A core that is gone counts
    // as finished, so waiting on an empty handle ends at the first check, and a kill also ends the
    // wait.
    std::weak_ptr<detail::TweenCore> weak = core;
    return WaitUntil([weak] {
        const auto c = weak.lock();
        return !c || c->killed || c->complete;
    });
}

detail::WaitAwaiter Tween::WaitForKill() const {
    std::weak_ptr<detail::TweenCore> weak = core;
    return WaitUntil([weak] {
        const auto c = weak.lock();
        // Completion alone is not enough here: a completed tween without auto-kill keeps the
        // waiter suspended until it is killed or released.
        return !c || c->killed;
    });
}

}  // namespace engine
