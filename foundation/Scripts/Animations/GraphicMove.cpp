/*
 * Places the rectangle at the opposite look's position at once, then waits and tweens to the
 * requested one. One handle covers both phases, so KillAnimation works during either.
 */
#include "foundation/Scripts/Animations/GraphicMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace HjExtension::Animation {

void GraphicMove::Awake() { target = &engine::RectTransform::Of(gameObject()); }

engine::RectTransform& GraphicMove::Target() {
    if (!target) target = &engine::RectTransform::Of(gameObject());
    return *target.get();
}

void GraphicMove::PlayAnimation(GraphicState state, std::function<void()> finish) {
    Target().SetAnchoredPosition(GetOpositeConfigs(state).AnchorPosition);
    moveTween.Kill();
    // Copied because the callback runs later and must not depend on the configuration staying
    // unchanged.
    const MoveConfigs look = GetConfigs(state);
    moveTween = engine::Tweens::DelayedCall(delayPlay, [this, look, finish = std::move(finish)] {
                    // Replaces the finished delay in the handle; finish is attached to this tween,
                    // not to the delay.
                    moveTween = engine::Tweens::AnchorPos(Target(), look.AnchorPosition, look.TimeDo)
                                    .SetEase(look.Ease)
                                    .SetUpdate(true);
                    if (finish) moveTween.OnComplete(finish);
                }).SetTarget(*this);
}

void GraphicMove::KillAnimation() { moveTween.Kill(); }

void GraphicMove::ApplyConfigs(const MoveConfigs& configs) {
    Target().SetAnchoredPosition(configs.AnchorPosition);
}

}  // namespace HjExtension::Animation
