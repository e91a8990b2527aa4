#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"

#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"

namespace game {

void FollowTransformButtonBrk_Qv::Start() {
    TransformFollowerUI::Start();
    if (button) {
        engine::BindClick(button, this, &FollowTransformButtonBrk_Qv::Click);
    }
    // A fill begun in the frame the button was spawned keeps its empty start.
    if (fillImage && !fillTween.IsActive()) fillImage->SetFillAmount(1.f);
}

void FollowTransformButtonBrk_Qv::OnRecycled() {
    TransformFollowerUI::OnRecycled();
    StopFill();
    OnClick = nullptr;
}

void FollowTransformButtonBrk_Qv::Click() {
    if (OnClick) OnClick();
}

void FollowTransformButtonBrk_Qv::DoFill() {
    fillTween.Kill();
    if (!fillImage) {
        // Nothing to show the wait on, but standing still presses after the same time.
        fillTween = engine::Tweens::To([] { return 0.f; }, [](float) {}, 1.f, kFillSeconds)
                        .SetEase(engine::Ease::Linear)
                        .SetTarget(*this)
                        .OnComplete(engine::WeakBind(this, &FollowTransformButtonBrk_Qv::Click));
        return;
    }
    fillImage->SetFillAmount(0.f);
    fillTween = engine::Tweens::FillAmount(*fillImage, 1.f, kFillSeconds)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete(engine::WeakBind(this, &FollowTransformButtonBrk_Qv::Click));
}

void FollowTransformButtonBrk_Qv::StopFill() {
    fillTween.Kill();
    if (fillImage) fillImage->SetFillAmount(1.f);
}

}  // namespace game
