/*
 * Holds the settings of the movement and the state it keeps between plays: the running tween and
 * the cached path. The coroutine reads its times through accessors that apply `reverse`, leaving
 * the configured values untouched.
 */
#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Animations/AnimAxis.h"
#include "foundation/Scripts/Animations/AnimPivot.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace HjExtension::Animation {

// Back and forth along one local axis on the path taken when the object was made; `reverse` swaps the
// ends and each leg's move and stay times.
class ComplexYoyoAnimation : public LoopingAnim {
public:
    bool reverse = false;
    float distance = 0.1f;
    float timeDo1 = 1.f;
    float timeDo2 = 1.f;
    float timeDelay = 0.f;
    // When false, both stay times are ignored and the legs follow each other directly.
    bool useStay = false;
    float timeStay1 = 0.f;
    float timeStay2 = 0.f;
    float gizmosSize = 0.1f;
    engine::Ease ease = engine::Ease::InOutSine;
    AnimAxis axis = AnimAxis::Y;
    AnimPivot pivot = AnimPivot::Positive;
    // Chooses real time over scaled time for the start delay, the stays and the tweens alike.
    bool alwayUpdate = true;
    engine::Tween playingTween;
    std::array<engine::Vector3, 2> savePath{};
    // Set once savePath is filled; later changes to axis, pivot or distance then no longer affect
    // the path.
    bool hasSavePath = false;

    // With timeDo1 = 1 and timeDo2 = 3, `reverse` makes the first leg take 3 seconds and the
    // second 1.
    float TimeDo1() const { return reverse ? timeDo2 : timeDo1; }
    float TimeDo2() const { return reverse ? timeDo1 : timeDo2; }
    float TimeStay1() const { return reverse ? timeStay2 : timeStay1; }
    float TimeStay2() const { return reverse ? timeStay1 : timeStay2; }

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;
    const std::array<engine::Vector3, 2>& GetPath();

protected:
    void Awake() override;

private:
    engine::Routine IEYoyo();
    engine::Routine IEMove(engine::Vector3 target, float time, float stay);
    engine::detail::WaitAwaiter Wait(float seconds) const;
};

}  // namespace HjExtension::Animation
