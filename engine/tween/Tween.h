#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Object;

// A handle to a running tween, sequence or delayed call. Handles are cheap to copy; an empty handle,
// or one whose tween has ended, ignores every call, so `tween.Kill()` is always safe.
//
// Setters chain and take effect when the tween first steps (the frame's tween pass), so set them right
// after creating the tween.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core(std::move(core)) {}

    explicit operator bool() const { return core != nullptr; }
    // Created and not killed yet (a completed tween that is not auto-killed stays active).
    bool IsActive() const { return core && !core->killed; }
    bool IsPlaying() const { return IsActive() && core->playing && !core->complete; }
    bool IsComplete() const { return core && core->complete; }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return core ? core->completedLoops : 0; }
    const std::string& id() const;

    Tween& SetEase(Ease ease);
    // -1 loops: endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Independent tweens run on the unscaled clock, so they go on while time scale is 0.
    Tween& SetUpdate(bool independent);
    Tween& SetId(std::string_view id);
    Tween& SetId(int id);
    // A tween whose target is destroyed is killed without callbacks.
    Tween& SetTarget(const Object& target);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The duration is read as a speed in units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Without auto-kill a completed tween stays active, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Path tweens: the index of the waypoint just reached (0 is where the path starts).
    Tween& OnWaypointChange(std::function<void(int)> callback);

    // Stops the tween where it is. With complete, it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    // Jumps to the end, runs the completion and (with auto-kill) ends the tween.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start values and playing again.
    void Restart();
    void Rewind();
    // Jumps to `seconds` of its own time (delay included), firing the callbacks it passes.
    void Goto(float seconds);

    // `co_await tween.WaitForCompletion();` resumes once the tween has completed or was killed.
    detail::WaitAwaiter WaitForCompletion() const;
    detail::WaitAwaiter WaitForKill() const;

    detail::TweenCore* raw() const { return core.get(); }
    const std::shared_ptr<detail::TweenCore>& shared() const { return core; }
    bool operator==(const Tween& other) const { return core == other.core; }

protected:
    std::shared_ptr<detail::TweenCore> core;
};

}  // namespace engine
