/*
 * A press records the finger and marks the panel touched, a release clears the mark, and switching
 * the panel off clears it after a short delay.
 */
#include "variant/Scripts/GUI/UITouchPanel_Qv.h"

#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"

namespace variant {

void UITouchPanel_Qv::OnPointerDown(engine::PointerEventData& eventData) {
    resetTouch = true;
    isTouched = true;
    touchedFingerID = eventData.pointerId;
}

void UITouchPanel_Qv::OnPointerUp(engine::PointerEventData& /*eventData*/) { isTouched = false; }

void UITouchPanel_Qv::OnDisable() {
    engine::Tweens::DelayedCall(
        kReleaseWhenOff, engine::WeakBind(this, [](UITouchPanel_Qv& self) { self.isTouched = false; }));
}

}  // namespace variant
