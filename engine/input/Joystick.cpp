/*
 * Turns pointer events on a ring into a direction vector and moves the handle to match. A press is
 * treated as a first drag: OnDrag measures the finger's offset from the ring's centre in ring
 * radii, stores it in input, lets HandleInput apply the dead zone and the limit, then places the
 * handle from the result. Lifting resets both. Setup runs before the first of these events, or at
 * Start.
 */
#include "engine/input/Joystick.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Joystick::SetHandleRange(float value) { range = std::fabs(value); }
void Joystick::SetDeadZone(float value) { dead = std::fabs(value); }

RectTransform& Joystick::baseRect() const { return RectTransform::Of(gameObject()); }

void Joystick::Start() { EnsureSetUp(); }

void Joystick::EnsureSetUp() {
    if (setUp) return;
    // Set before the virtual call, so an override that skips the base version still runs only
    // once.
    setUp = true;
    SetUp();
}

void Joystick::SetUp() {
    setUp = true;
    if (!background || !handle) return;
    // The handle moves about the ring's centre.
    const Vector2 centre(0.5f, 0.5f);
    // OnDrag takes the background's position as the ring's centre, which holds only with a centred
    // pivot. Centring the handle's anchors likewise makes anchored position zero the middle of the
    // ring.
    background->SetPivot(centre);
    handle->SetAnchors(centre, centre);
    handle->SetPivot(centre);
    handle->SetAnchoredPosition(Vector2::zero);
}

const Camera* Joystick::EventCamera() const {
    Canvas* canvas = GetComponentInParent<Canvas>(true);
    return canvas ? canvas->rootCanvas().EventCamera() : nullptr;
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    EnsureSetUp();
    // A press gives input at once, without waiting for movement; onDrag is therefore raised before
    // onPointerDown.
    OnDrag(eventData);
    onPointerDown.Invoke();
}

void Joystick::OnDrag(PointerEventData& eventData) {
    EnsureSetUp();
    if (background && handle) {
        const Camera* camera = EventCamera();
        const Vector2 centre =
            RectTransformUtility::WorldToScreenPoint(camera, background->transform().position());
        const Canvas* canvas = GetComponentInParent<Canvas>(true);
        const float scale = canvas ? canvas->scaleFactor() : 1.f;
        const Vector2 radius = background->sizeDelta() * 0.5f;
        Vector2 value;
        if (radius.x > 0.f && radius.y > 0.f) {
            // Screen pixels are divided by the scaled radius. With a ring 200 wide, scale 2 and a
            // finger 100 pixels to the right, x is 100 / (100 * 2) = 0.5. A ring without size
            // yields zero instead of a division by zero.
            value = Vector2((eventData.position.x - centre.x) / (radius.x * scale),
                            (eventData.position.y - centre.y) / (radius.y * scale));
        }
        if (axisOptions == AxisOptions::Horizontal) value.y = 0.f;
        if (axisOptions == AxisOptions::Vertical) value.x = 0.f;
        // Stored first because HandleInput edits input in place and leaves it alone between the
        // dead zone and the edge.
        input = value;
        HandleInput(input.magnitude(), input.normalized(), radius, camera);
        handle->SetAnchoredPosition(Vector2(input.x * radius.x * range, input.y * radius.y * range));
    }
    onDrag.Invoke();
}

void Joystick::OnPointerUp(PointerEventData& /*eventData*/) {
    input = Vector2::zero;
    if (handle) handle->SetAnchoredPosition(Vector2::zero);
    onPointerUp.Invoke();
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2 /*radius*/,
                           const Camera* /*camera*/) {
    // Values past the dead zone are not rescaled: with a dead zone of 0.2, a magnitude of 0.2
    // gives zero and 0.3 stays 0.3.
    if (magnitude <= dead) {
        input = Vector2::zero;
    } else if (magnitude > 1.f) {
        input = normalised;
    }
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0.f) return 0.f;
    const float sign = value > 0.f ? 1.f : -1.f;
    if (axisOptions != AxisOptions::Both) return sign;
    // Each axis owns a 135° double sector around it; diagonals count for both.
    const float fromUp = Vector2::Angle(input, Vector2::up);
    // An input of (0.3, 0.9) lies about 18° from up, so horizontal snaps to 0 and vertical to 1;
    // (0.5, 0.5) lies at 45° and gives 1 on both.
    if (snapAxis == AxisOptions::Horizontal) return (fromUp < 22.5f || fromUp > 157.5f) ? 0.f : sign;
    if (snapAxis == AxisOptions::Vertical) return (fromUp > 67.5f && fromUp < 112.5f) ? 0.f : sign;
    return value;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    RectTransform& base = baseRect();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(base, screenPosition, EventCamera(),
                                                                  local)) {
        return Vector2::zero;
    }
    if (!background) return local;
    // From the base's pivot to the ring's anchor point.
    const Vector2 size = base.rect().size();
    const Vector2 pivotOffset(base.pivot().x * size.x, base.pivot().y * size.y);
    const Vector2 anchor(background->anchorMax().x * size.x, background->anchorMax().y * size.y);
    // For a 400 x 200 base with a centred pivot and a ring anchored at (0, 0), local (-50, 20)
    // becomes (150, 120).
    return local - anchor + pivotOffset;
}

}  // namespace engine
