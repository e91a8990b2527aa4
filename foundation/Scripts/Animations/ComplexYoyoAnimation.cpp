/*
 * Moves the object between two cached local positions. Play starts a coroutine that places it on
 * the first end, waits out the delay, then awaits one IEMove per leg without end. Stop has to end
 * both the current tween and the coroutines that would start the next one.
 */
#include "foundation/Scripts/Animations/ComplexYoyoAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Animations/YoyoPath.h"

namespace HjExtension::Animation {

void ComplexYoyoAnimation::Awake() { GetPath(); }

const std::array<engine::Vector3, 2>& ComplexYoyoAnimation::GetPath() {
    // Computed once from the position at that moment, so a replay after Stop keeps the same ends
    // instead of drifting.
    if (!hasSavePath) {
        savePath = YoyoPath::Compute(transform().localPosition(), axis, pivot, distance, reverse);
        hasSavePath = true;
    }
    return savePath;
}

void ComplexYoyoAnimation::Play() { StartCoroutine(IEYoyo()); }

void ComplexYoyoAnimation::Stop() {
    playingTween.Kill();
    StopAllCoroutines();
}

engine::detail::WaitAwaiter ComplexYoyoAnimation::Wait(float seconds) const {
    return alwayUpdate ? engine::WaitSecondsRealtime(seconds) : engine::WaitSeconds(seconds);
}

engine::Routine ComplexYoyoAnimation::IEYoyo() {
    const auto path = GetPath();
    transform().SetLocalPosition(path[0]);
    co_await Wait(timeDelay);
    for (;;) {
        co_await IEMove(path[1], TimeDo1(), TimeStay1());
        co_await IEMove(path[0], TimeDo2(), TimeStay2());
    }
}

// The target is passed by value, so the coroutine keeps its own copy across the waits.
engine::Routine ComplexYoyoAnimation::IEMove(engine::Vector3 target, float time, float stay) {
    playingTween = engine::Tweens::LocalMove(transform(), target, time).SetEase(ease).SetUpdate(alwayUpdate);
    co_await playingTween.WaitForCompletion();
    if (useStay) co_await Wait(stay);
}

}  // namespace HjExtension::Animation
