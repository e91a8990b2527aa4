/*
 * Moves one tween along its own clock. Advance and Complete end up in Goto, which calls Startup
 * once the delay has passed, applies each loop it crosses, fires the callbacks and closes with
 * Finish; a target behind the clock goes to GoBack, which applies a single value. Subclasses
 * supply Apply, so the timing here knows nothing about values. A callback may kill the tween, so
 * killed is tested again before more work follows it.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
// Bounds the work of one step for tiny loops that a long frame would wrap many times.
constexpr int kMaxLoopsPerStep = 10000;
}  // namespace

double TweenCore::FullDuration() const {
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenCore::Fire(const std::function<void()>& callback) {
    if (callback) {
        // Copied so a callback that replaces or clears itself is still whole while it runs.
        const std::function<void()> call = callback;
        call();
    }
}

void TweenCore::Goto(double target) {
    if (killed) return;
    target = std::max(target, 0.0);
    if (!Infinite()) target = std::min(target, FullDuration());
    // A first step to zero must still start the tween, so only a started one may return here.
    if (started && target == elapsed) return;
    if (target < elapsed) {
        GoBack(target);
        return;
    }
    if (target < delay) {
        elapsed = target;
        return;
    }
    if (!started) {
        started = true;
        Startup();
        Fire(onStart);
        if (killed) return;
    }
    const double from = std::max(elapsed - delay, 0.0);
    const double to = target - delay;
    // Read after Startup, which may turn duration from a speed into seconds.
    const double loopLength = duration;
    (void)from;
    int loopIndex = completedLoops;
    for (int guard = 0; guard < kMaxLoopsPerStep; ++guard) {
        const double loopEnd = (loopIndex + 1) * loopLength;
        // The tolerance lets a loop end despite rounding. With duration 1 and `to` at 2.2, loops 0
        // and 1 complete and loop 2 gets position 0.2. An endless tween of zero length completes
        // one loop per step, then leaves.
        if (to + 1e-9 < loopEnd || (loopLength <= 0.0 && Infinite() && guard > 0)) {
            Apply(loopIndex, std::clamp(to - loopIndex * loopLength, 0.0, loopLength));
            break;
        }
        Apply(loopIndex, loopLength);
        if (killed) return;
        completedLoops = loopIndex + 1;
        Fire(onStepComplete);
        if (killed) return;
        if (!Infinite() && completedLoops >= loops) {
            elapsed = FullDuration();
            Finish();
            return;
        }
        ++loopIndex;
        BeginLoop(loopIndex);
        if (killed) return;
    }
    elapsed = target;
    Fire(onUpdate);
}

void TweenCore::GoBack(double target) {
    elapsed = target;
    complete = false;
    if (!started) return;
    const double t = std::max(target - delay, 0.0);
    // Five seconds into 2-second loops gives loop 2, position 1.
    int loopIndex = duration > 0.f ? static_cast<int>(std::floor(t / duration)) : 0;
    if (!Infinite()) loopIndex = std::min(loopIndex, std::max(loops, 1) - 1);
    completedLoops = loopIndex;
    Apply(loopIndex,
          std::clamp(t - loopIndex * static_cast<double>(duration), 0.0, static_cast<double>(duration)));
}

void TweenCore::Finish() {
    // Set before the callbacks, so an Advance or Complete made from one does nothing.
    complete = true;
    Fire(onUpdate);
    if (killed) return;
    Fire(onComplete);
    // A tween inside a sequence lives as long as the sequence.
    if (autoKill && !owner && !killed) Kill();
}

void TweenCore::Advance(float dt) {
    if (killed || !playing || complete) return;
    Goto(elapsed + static_cast<double>(dt));
}

void TweenCore::Complete() {
    if (killed || complete || Infinite()) return;
    Goto(FullDuration());
}

void TweenCore::Kill(bool withCallbacks) {
    if (killed) return;
    // Set first, so a Kill made inside onKill returns at once.
    killed = true;
    playing = false;
    if (withCallbacks) Fire(onKill);
}

void TweenCore::Rewind() {
    if (killed) return;
    GoBack(0.0);
    completedLoops = 0;
    complete = false;
}

void TweenCore::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
    onWaypointChange = nullptr;
}

}  // namespace engine::detail
