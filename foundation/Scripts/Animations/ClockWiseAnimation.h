/*
 * Holds the settings and the running sequence of the swing; Play picks its two ends through
 * accessors that apply `reverse`.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace HjExtension::Animation {

// Swings the local rotation between two angles and back, endlessly, on the real clock.
class ClockWiseAnimation : public LoopingAnim {
public:
    // Seconds for one direction: at 0.5 the full swing there and back takes 1 second.
    float timeDo = 0.5f;
    bool reverse = false;
    engine::Vector3 startAngle{0.f, 0.f, -15.f};
    engine::Vector3 endAngle{0.f, 0.f, 15.f};
    engine::Ease ease = engine::Ease::InOutSine;
    engine::Sequence currentSeq;
    // Z angle that Stop sets after killing the sequence.
    float rootAngle = 0.f;

    engine::Vector3 StartAngle() const { return reverse ? endAngle : startAngle; }
    engine::Vector3 EndAngle() const { return reverse ? startAngle : endAngle; }

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;
};

}  // namespace HjExtension::Animation
