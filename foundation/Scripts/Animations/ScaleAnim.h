#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace HjExtension::Animation {

// Breathes the local scale between two sizes, endlessly, on the real clock.
class ScaleAnim : public LoopingAnim {
public:
    engine::Vector3 originalScale{1.f, 1.f, 1.f};
    engine::Vector3 targetScale{0.9f, 0.9f, 0.9f};
    float time_ = 0.5f;
    float time2 = 0.5f;
    engine::Sequence seq;

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;
};

}  // namespace HjExtension::Animation
