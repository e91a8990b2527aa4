#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace HjExtension::Animation {

// Pulses a sprite's alpha from `fade` up to `fadeFull` and back, `loop` times, on the real clock.
class FadingSpriteRenderer : public LoopingAnim {
public:
    engine::Ref<engine::SpriteRenderer> mainSR;
    float timeDo = 1.f;
    float timeDo2 = 1.f;
    float fadeFull = 1.f;
    float fade = 0.5f;
    // Cycles as tweens count them: -1 endless, 0 and 1 once.
    int loop = 0;

    bool MustStartInEnable() const override { return false; }
    void Play() override;
    void Stop() override;

private:
    bool HasSprite();
    bool warnedMissing = false;
};

}  // namespace HjExtension::Animation
