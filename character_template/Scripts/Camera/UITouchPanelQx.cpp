/*
 * A press picks the finger that began near it, and Update sends that finger's movement since the
 * last seen position through a static event. Frames without movement send nothing. Release and
 * focus or pause changes end the drag at once, disabling the panel a moment later.
 */
#include "character_template/Scripts/Camera/UITouchPanelQx.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/WeakBind.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/Scripts/Extensions/GestureExtension.h"

namespace SimpleCharacter {

void UITouchPanelQx::OnPointerDown(engine::PointerEventData& eventData) {
    resetTouch = true;
    isTouched = true;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        // The pointer event is matched to a touch by distance. If several began within 20 pixels
        // the last one wins; if none did, the previous finger id stays.
        if ((touch.position - eventData.position).magnitude() > 20.f) continue;
        touchedFingerID = touch.fingerId;
        engine::Debug::Log("Touched id: " + std::to_string(touch.fingerId));
    }
    lastTouchPosition = GetTouchedPos();
}

void UITouchPanelQx::OnPointerUp(engine::PointerEventData&) { isTouched = false; }

engine::Vector3 UITouchPanelQx::GetTouchedPos() const {
    return HjExtension::GestureExtension::GetFingerPosition(touchedFingerID);
}

void UITouchPanelQx::Update() {
    if (!isTouched) return;
    const engine::Vector3 pos = GetTouchedPos();
    // This return comes before the reset flag is read, so a finger resting after touch-down keeps
    // the flag until it really moves.
    if (pos == lastTouchPosition) return;
    const engine::Vector3 previous = lastTouchPosition;
    lastTouchPosition = pos;
    if (resetTouch) {
        resetTouch = false;
        return;
    }
    OnChangeInput.Invoke(engine::Vector2(pos.x - previous.x, pos.y - previous.y));
}

void UITouchPanelQx::OnDisable() {
    // A finger lifted while the panel is off never reaches it; forget the touch a little later.
    engine::Tweens::DelayedCall(0.1f,
                                engine::WeakBind(this, [](UITouchPanelQx& self) { self.isTouched = false; }));
}

}  // namespace SimpleCharacter
