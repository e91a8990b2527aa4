/*
 * Measures content and viewport in the viewport's local space and shifts the content's anchored
 * position to scroll it. Drags, wheel steps and requested normalized positions all become a delta
 * for `MoveContent`, which reports the new normalized position to listeners. `Clamp` reads that
 * position, limits it to 0..1 and sets it again.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& ScrollRect::View() const {
    return viewport ? *viewport.get() : RectTransform::Of(gameObject());
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    const Rect r = View().rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds2 ScrollRect::ContentInView() const {
    // Starts inside out so that the first corner replaces both limits; taking all four corners
    // covers content that is rotated against the view.
    Bounds2 b{Vector2(1e30f, 1e30f), Vector2(-1e30f, -1e30f)};
    for (const Vector3& w : content->GetWorldCorners()) {
        const Vector3 l = View().transform().InverseTransformPoint(w);
        b.min = Vector2::Min(b.min, Vector2(l.x, l.y));
        b.max = Vector2::Max(b.max, Vector2(l.x, l.y));
    }
    return b;
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return Vector2::zero;
    const Bounds2 c = ContentInView();
    const Bounds2 v = ViewBounds();
    Vector2 n;
    for (int i = 0; i < 2; ++i) {
        const float hidden = (c.max[i] - c.min[i]) - (v.max[i] - v.min[i]);
        // With content 300 and view 100, 200 is hidden; content starting 100 below the view's edge
        // gives 100 / 200 = 0.5. Content that fits has no range, so the result is just 0 or 1.
        n[i] = hidden > 0.f ? (v.min[i] - c.min[i]) / hidden : (v.min[i] > c.min[i] ? 1.f : 0.f);
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    if (!content) return;
    const Bounds2 c = ContentInView();
    const Bounds2 v = ViewBounds();
    Vector2 delta;
    for (int i = 0; i < 2; ++i) {
        const float hidden = (c.max[i] - c.min[i]) - (v.max[i] - v.min[i]);
        // Content that fits ignores the value and lines up with the view's left or bottom edge.
        const float wantedMin = v.min[i] - value[i] * std::max(hidden, 0.f);
        delta[i] = wantedMin - c.min[i];
    }
    MoveContent(delta);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({normalizedPosition().x, value});
}

void ScrollRect::MoveContent(Vector2 delta) {
    if (!content || (delta.x == 0.f && delta.y == 0.f)) return;
    // The delta is in view units but added in the content's parent space, so both need the same
    // scale and rotation.
    content->SetAnchoredPosition(content->anchoredPosition() + delta);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Clamp() {
    if (!content || movementType == MovementType::Unrestricted) return;
    const Vector2 n = normalizedPosition();
    SetNormalizedPosition({std::clamp(n.x, 0.f, 1.f), std::clamp(n.y, 0.f, 1.f)});
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging = true; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!content) return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    // At a scale factor of 2, a drag of 30 screen pixels moves the content 15 units.
    Vector2 delta = eventData.delta / (scale > 0.f ? scale : 1.f);
    if (!horizontal) delta.x = 0.f;
    if (!vertical) delta.y = 0.f;
    MoveContent(delta);
    if (movementType == MovementType::Clamped) Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
    // Elastic content dragged past an edge returns here in one step.
    Clamp();
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content) return;
    // The wheel moves the view, so the content goes the other way: turned away from the user it shows
    // what lies above, or in a view that scrolls sideways only, what lies to the right.
    Vector2 delta = -eventData.scrollDelta;
    if (vertical && !horizontal) {
        // In a vertical view a delta of (-2, -1) becomes (0, -2), so a sideways tilt still
        // scrolls.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    } else if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    MoveContent(delta * scrollSensitivity);
    Clamp();
}

}  // namespace engine
