#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Animations/AnimAxis.h"
#include "foundation/Scripts/Animations/AnimPivot.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace HjExtension::Animation {

// Moves the object back and forth along one local axis; restarts from where it was made on every
// enabling. With `restart` it only goes forward, jumping back to the start each time.
class YoYoAnimation : public LoopingAnim {
public:
    bool reverse = false;
    bool restart = false;
    float distance = 0.1f;
    float timeDo1 = 1.f;
    float timeDo2 = 1.f;
    float timeDelay = 0.f;
    bool useStay = false;
    float timeStay1 = 0.f;
    float timeStay2 = 0.f;
    float gizmosSize = 0.1f;
    engine::Ease ease = engine::Ease::InOutSine;
    AnimAxis axis = AnimAxis::Y;
    AnimPivot pivot = AnimPivot::Positive;
    bool alwayUpdate = true;
    engine::Tween playingTween;
    engine::Vector3 root;

    bool MustStartInEnable() const override { return true; }
    void Play() override;
    void Stop() override;
    std::array<engine::Vector3, 2> GetPath(engine::Vector3 from) const;

protected:
    void Awake() override;

private:
    engine::Routine IEYoyo();
    engine::Routine IEMove(engine::Vector3 target, float time, float stay);
    engine::detail::WaitAwaiter Wait(float seconds) const;
};

}  // namespace HjExtension::Animation
