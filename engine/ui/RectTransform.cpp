/*
 * Turns anchors, pivot and size into a rectangle, and converts between the anchored position and
 * the Transform's local position. Sizes are not cached: `rect()` asks the parent, which asks its
 * own, until an object without a rectangle counts as zero. Changes to anchors, pivot or size go
 * through `Reshape`, which records the anchored positions of the subtree, applies the change and
 * writes the positions back.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// The walk stops at a child without a RectTransform: rectangles under it see a zero-sized parent,
// so no change up here shifts their reference point.
void Collect(RectTransform& root, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    out.emplace_back(&root, root.anchoredPosition());
    for (Transform* child : root.transform().Children()) {
        if (RectTransform* r = RectTransform::Find(*child)) Collect(*r, out);
    }
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const Transform& t) {
    return t.gameObject().GetComponent<RectTransform>();
}

template <typename Change>
void RectTransform::Reshape(Change&& change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    Collect(*this, kept);
    change();
    // The reference points may have moved, so the old offsets give new local positions. Order does
    // not matter, since a reference depends on the parent's size and pivot, not on its position.
    for (auto& [r, position] : kept) r->SetAnchoredPosition(position);
}

void RectTransform::FitToScreen(Vector2 screenSize) {
    if (minAnchor == Vector2::zero && maxAnchor == Vector2::zero && pivotPoint == Vector2(0.5f, 0.5f) &&
        size == screenSize)
        return;
    Reshape([&] {
        minAnchor = Vector2::zero;
        maxAnchor = Vector2::zero;
        pivotPoint = Vector2(0.5f, 0.5f);
        size = screenSize;
    });
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Reshape([&] { minAnchor = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
    Reshape([&] { maxAnchor = value; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Reshape([&] {
        minAnchor = min;
        maxAnchor = max;
    });
}
void RectTransform::SetPivot(Vector2 value) {
    Reshape([&] { pivotPoint = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
    Reshape([&] { size = value; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const Vector2 parentSize = ParentRect().size();
    Vector2 d = size;
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Takes off the part the anchors already give: for 300 in a 400-wide parent with anchors 0.25
    // and 0.75, the size delta becomes 300 - 200 = 100.
    d[i] = value - parentSize[i] * (maxAnchor[i] - minAnchor[i]);
    SetSizeDelta(d);
}

RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    return p ? Find(*p) : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* p = parentRect();
    return p ? p->rect() : Rect::zero;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRect();
    const Vector2 lo = pr.min() + Vector2::Scale(pr.size(), minAnchor);
    const Vector2 hi = pr.min() + Vector2::Scale(pr.size(), maxAnchor);
    // The pivot picks the point between the anchors: in a 200-wide centred parent with anchors 0
    // and 1 and pivot 0.25, -100 + 200 * 0.25 = -50.
    return {lo.x + (hi.x - lo.x) * pivotPoint.x, lo.y + (hi.y - lo.y) * pivotPoint.y};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = transform().localPosition();
    return Vector2(p.x, p.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    const Vector2 at = AnchorReference() + value;
    transform().SetLocalPosition({at.x, at.y, transform().localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value) {
    const Vector2 at = AnchorReference() + Vector2(value.x, value.y);
    transform().SetLocalPosition({at.x, at.y, value.z});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(size, pivotPoint); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(size, Vector2::one - pivotPoint);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 offset = value - offsetMin();
    const Vector2 position = anchoredPosition();
    SetSizeDelta(size - offset);
    // Moving the pivot by this share keeps the opposite edge still: with size 100, pivot 0.5 and
    // position 0, raising the minimum from -50 to -30 gives size 80, position 10 and a maximum
    // still at 50.
    SetAnchoredPosition(position + Vector2::Scale(offset, Vector2::one - pivotPoint));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    const Vector2 position = anchoredPosition();
    SetSizeDelta(size + offset);
    SetAnchoredPosition(position + Vector2::Scale(offset, pivotPoint));
}

Rect RectTransform::rect() const {
    const Vector2 parentSize = ParentRect().size();
    // The anchor spread scales with the parent, so with equal anchors the size delta is the whole
    // size.
    const Vector2 s = Vector2::Scale(parentSize, maxAnchor - minAnchor) + size;
    return Rect(-Vector2::Scale(s, pivotPoint), s);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.f), Vector3(r.xMin(), r.yMax(), 0.f),
            Vector3(r.xMax(), r.yMax(), 0.f), Vector3(r.xMax(), r.yMin(), 0.f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = transform().TransformPoint(c);
    return corners;
}

}  // namespace engine
