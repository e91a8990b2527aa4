#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Scripts/Animations/GraphicAnim.h"
#include "foundation/Scripts/Animations/ScaleConfigs.h"

namespace HjExtension::Animation {

// Scales its own transform after `delayPlay`. With mustWait false it counts as done when it starts.
class GraphicScale : public GraphicAnim<ScaleConfigs> {
public:
    engine::Tween doingTween;  // the running delay or tween

    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;

protected:
    void ApplyConfigs(const ScaleConfigs& configs) override;
};

}  // namespace HjExtension::Animation
