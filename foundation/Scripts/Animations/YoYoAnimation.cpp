/*
 * Runs the motion as a coroutine that awaits one tween after another between two ends computed
 * from root, the local position recorded in Awake. Play starts the coroutine, and Stop ends it and
 * glides the object home.
 */
#include "foundation/Scripts/Animations/YoYoAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Animations/YoyoPath.h"

namespace HjExtension::Animation {

void YoYoAnimation::Awake() { root = transform().localPosition(); }

std::array<engine::Vector3, 2> YoYoAnimation::GetPath(engine::Vector3 from) const {
    return YoyoPath::Compute(from, axis, pivot, distance, reverse);
}

void YoYoAnimation::Play() { StartCoroutine(IEYoyo()); }

void YoYoAnimation::Stop() {
    playingTween.Kill();
    playingTween = engine::Tweens::LocalMove(transform(), root, timeDo1).SetEase(ease);
    // Ends the endless loop, which would otherwise start its next move over the glide to root.
    StopAllCoroutines();
}

engine::detail::WaitAwaiter YoYoAnimation::Wait(float seconds) const {
    // Pauses follow the same clock choice as the tweens in IEMove.
    return alwayUpdate ? engine::WaitSecondsRealtime(seconds) : engine::WaitSeconds(seconds);
}

engine::Routine YoYoAnimation::IEYoyo() {
    // A glide left over from Stop would pull against the new motion.
    playingTween.Kill();
    transform().SetLocalPosition(root);
    const auto path = GetPath(root);
    transform().SetLocalPosition(path[0]);
    co_await Wait(timeDelay);
    for (;;) {
        co_await IEMove(path[1], timeDo1, timeStay1);
        // In this mode timeDo2 and timeStay2 are not used.
        if (restart) {
            transform().SetLocalPosition(path[0]);
            continue;
        }
        co_await IEMove(path[0], timeDo2, timeStay2);
    }
}

engine::Routine YoYoAnimation::IEMove(engine::Vector3 target, float time, float stay) {
    playingTween = engine::Tweens::LocalMove(transform(), target, time).SetEase(ease).SetUpdate(alwayUpdate);
    co_await playingTween.WaitForCompletion();
    if (useStay) co_await Wait(stay);
}

}  // namespace HjExtension::Animation
