#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/AxisOptions.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// An on-screen stick on the UI pointer events: a ring (`background`) and a `handle` that follows the
// finger within `handleRange` ring radii. The input is (-1..1, -1..1): zero inside the dead zone, the
// unit direction once the finger is past the ring's edge. Subclasses place and move the ring.
class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;

    Event<> onPointerDown;
    Event<> onDrag;
    Event<> onPointerUp;

    float handleRange() const { return range; }
    void SetHandleRange(float value);  // kept at 0 or more
    float deadZone() const { return dead; }
    void SetDeadZone(float value);  // kept at 0 or more

    float Horizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    Vector2 inputVector() const { return input; }

    // Runs once before the first pointer event (or at Start); subclasses extend it.
    virtual void SetUp();
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // Clears the input and recentres the handle.
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Start() override;

    virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, const Camera* camera);
    // An axis value snapped to -1, 0 or 1 by the sector the input points into.
    float SnapFloat(float value, AxisOptions snapAxis) const;
    // The anchored position of the ring that puts it under `screenPosition`.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;
    const Camera* EventCamera() const;
    void SetInput(Vector2 value) { input = value; }
    RectTransform& baseRect() const;

private:
    void EnsureSetUp();
    float range = 1.f;
    float dead = 0.f;
    Vector2 input;
    bool setUp = false;
};

}  // namespace engine
