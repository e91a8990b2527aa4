#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace SimpleCharacter {

// A screen panel that turns one finger dragging over it into per-frame drag deltas (screen pixels). The
// first movement after a touch-down is swallowed: it would carry the jump from the old finger position.
class UITouchPanelQx : public engine::Component,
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
    engine::Vector3 GetTouchedPos() const;

protected:
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool) override { isTouched = false; }
    void OnApplicationPause(bool) override { isTouched = false; }
};

}  // namespace SimpleCharacter
