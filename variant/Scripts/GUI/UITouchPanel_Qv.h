#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace variant {

// Whether a finger is down on its screen area, and which. Declares the drag event the player's turning
// listens to; nothing raises it.
class UITouchPanel_Qv : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    bool isTouched = false;
    engine::Vector3 lastTouchPosition;
    bool resetTouch = false;
    int touchedFingerID = 0;

    static inline engine::Event<engine::Vector2> OnChangeInput;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnEndInput() { isTouched = false; }

protected:
    void OnDisable() override;
    void OnApplicationFocus(bool /*focused*/) override { isTouched = false; }
    void OnApplicationPause(bool /*paused*/) override { isTouched = false; }

private:
    // A release the panel no longer sees while it is off.
    static constexpr float kReleaseWhenOff = 0.1f;
};

}  // namespace variant
