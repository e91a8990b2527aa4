/*
 * One tween drives the ring, and a new fill or a recycle kills the running one before emptying the
 * ring.
 */
#include "variant/Scripts/GUI/TextButton_Qv.h"

#include "engine/tween/Tweens.h"

namespace variant {

void TextButton_Qv::SetContent(const std::string& text) {
    if (contentText) contentText->text = text;
}

void TextButton_Qv::SetFill(float amount) {
    if (aroundAds) aroundAds->SetFillAmount(amount);
}

void TextButton_Qv::FillAdsCountDown(std::function<void()> end) {
    tweener.Kill();
    SetFill(0.f);
    engine::Ref<TextButton_Qv> self(this);
    tweener = engine::Tweens::Value(0.f, 1.f, kFillSeconds,
                                    [self](float value) {
                                        if (self) self->SetFill(value);
                                    })
                  .SetTarget(*this)
                  .OnComplete([self, end = std::move(end)] {
                      // Only the ring's reset depends on the button still being there; `end` is
                      // called outside that check.
                      if (self) self->SetFill(0.f);
                      if (end) end();
                  });
}

void TextButton_Qv::ResetFill() { SetFill(0.f); }

void TextButton_Qv::OnRecycled() {
    FollowTransformButton_Qv::OnRecycled();
    // Killed before the reset, or a further step of the tween could fill the emptied ring again.
    tweener.Kill();
    ResetFill();
}

}  // namespace variant
