/*
 * Keeps a value within its range and shows it by moving the anchors of the fill and the handle.
 * Pointer input is mapped to a fraction of the slider's width and goes through
 * `SetNormalizedValue` to `SetValue`, where it is clamped, compared, shown and then announced to
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::Clamp(float v) const {
    // `std::clamp` needs ordered bounds, and `minValue` may be the larger one.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float next = Clamp(v);
    // Compared after clamping, so asking for 5 on a 0..1 slider already at 1 raises no event.
    if (next == current) return;
    current = next;
    Show();
    onValueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float v) {
    current = Clamp(v);
    Show();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.f;
    // Works for a reversed range too: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
    return std::clamp((current - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.f, 1.f));
}

void Slider::Show() {
    const float n = normalizedValue();
    if (fillRect) {
        fillRect->SetAnchorMin({0.f, fillRect->anchorMin().y});
        fillRect->SetAnchorMax({n, fillRect->anchorMax().y});
    }
    if (handleRect) {
        // Both anchors meet at the value, so the handle's width stays its size delta.
        handleRect->SetAnchorMin({n, handleRect->anchorMin().y});
        handleRect->SetAnchorMax({n, handleRect->anchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    RectTransform& area = RectTransform::Of(gameObject());
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            area, eventData.position, canvas ? canvas->EventCamera() : nullptr, local))
        return;
    const Rect r = area.rect();
    if (r.width <= 0.f) return;
    // On a rectangle from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75.
    SetNormalizedValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

}  // namespace engine
