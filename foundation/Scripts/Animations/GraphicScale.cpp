/*
 * Sets the opposite scale at once, then runs a delay followed by a scale tween, both held in one
 * handle. The mustWait flag decides whether finish runs up front or on completion.
 */
#include "foundation/Scripts/Animations/GraphicScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace HjExtension::Animation {

void GraphicScale::PlayAnimation(GraphicState state, std::function<void()> finish) {
    // Runs before the scale changes, so a driver counting endings is not held up by this element.
    if (!mustWait && finish) finish();
    transform().SetLocalScale(GetOpositeConfigs(state).Scale);
    const ScaleConfigs look = GetConfigs(state);
    KillAnimation();
    doingTween = engine::Tweens::DelayedCall(delayPlay, [this, look, finish = std::move(finish)] {
                     doingTween = engine::Tweens::Scale(transform(), look.Scale, look.TimeDo)
                                      .SetEase(look.Ease)
                                      .SetUpdate(true);
                     // Checking mustWait again prevents a second finish call after the early one.
                     if (mustWait && finish) doingTween.OnComplete(finish);
                 }).SetTarget(*this);
}

void GraphicScale::KillAnimation() { doingTween.Kill(); }

void GraphicScale::ApplyConfigs(const ScaleConfigs& configs) { transform().SetLocalScale(configs.Scale); }

}  // namespace HjExtension::Animation
