#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

class SequenceCore;

// The state every tween shares: timing, loops, callbacks, id and target. A tween's time runs through
// its delay once, then through `loops` loops of `duration` (-1 loops: endless). Subclasses apply the
// value for a position inside one loop.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0.f;
    float delay = 0.f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool independentUpdate = false;
    bool autoKill = true;
    bool relative = false;
    bool speedBased = false;
    std::string id;
    std::shared_ptr<Lifetime> targetLifetime;
    const void* targetKey = nullptr;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void(int)> onWaypointChange;  // path tweens

    // State.
    double elapsed = 0.0;  // delay included
    int completedLoops = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;
    bool playing = true;
    SequenceCore* owner = nullptr;  // set while the tween belongs to a sequence

    bool HasTarget() const { return targetKey != nullptr; }
    bool TargetDestroyed() const { return targetLifetime && !targetLifetime->alive; }
    bool Infinite() const { return loops < 0; }
    // Delay plus every loop; only for finite tweens.
    double FullDuration() const;

    // Moves the tween to `target` seconds of its own time, firing the callbacks it passes on the way
    // forward. Going back (a parent sequence rewinding) applies the value without callbacks.
    void Goto(double target);
    // Advances a top-level tween by one frame.
    void Advance(float dt);
    // Jumps to the end with the completion callbacks, then kills (when auto-kill holds).
    void Complete();
    void Kill(bool withCallbacks = true);
    void Rewind();
    // Drops the callbacks and value accessors, breaking any cycle a lambda may have made.
    virtual void Release();

protected:
    // Captures start values (after the delay, on the first step).
    virtual void Startup() {}
    // Applies the value at `position` seconds into loop `loopIndex`.
    virtual void Apply(int loopIndex, double position) = 0;
    // A new loop of a restarting tween begins.
    virtual void BeginLoop(int /*loopIndex*/) {}
    // The sequence a tween belongs to fires its callbacks; a tween fires its own.
    static void Fire(const std::function<void()>& callback);

private:
    void GoBack(double target);
    void Finish();
};

}  // namespace detail
}  // namespace engine
