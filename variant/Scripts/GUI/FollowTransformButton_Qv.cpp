/*
 * Forwards the button's click to whatever OnClick holds at that moment, and drops it on recycling.
 */
#include "variant/Scripts/GUI/FollowTransformButton_Qv.h"

namespace variant {

void FollowTransformButton_Qv::Start() {
    TransformFollowerUI::Start();
    if (isTrigger || !button) return;
    engine::Ref<FollowTransformButton_Qv> self(this);
    // Click reads OnClick at the tap, so assigning a new one needs no new listener.
    button->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

void FollowTransformButton_Qv::Click() {
    if (OnClick) OnClick();
}

void FollowTransformButton_Qv::OnRecycled() {
    TransformFollowerUI::OnRecycled();
    OnClick = nullptr;
}

}  // namespace variant
