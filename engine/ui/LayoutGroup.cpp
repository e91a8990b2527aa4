/*
 * Shared base for layout groups: it registers them with the UI event system and gives subclasses
 * the helpers to collect, measure, align and place children. Subclasses work in coordinates
 * running down from the top-left corner, and Place converts these to anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

void LayoutGroup::Awake() { UIEventSystem::Get().AddLayoutComponent(*this); }

void LayoutGroup::OnDestroy() {
    // Destruction can happen with no current runtime, when there is nothing to unregister from.
    if (!Runtime::HasCurrent()) return;
    if (auto* events = Runtime::Current().FindService<UIEventSystem>()) events->RemoveLayoutComponent(*this);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().Children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf() || go.isDestroying()) continue;
        if (const auto* e = go.GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        if (RectTransform* r = go.GetComponent<RectTransform>()) out.push_back(r);
    }
    return out;
}

Vector2 LayoutGroup::PreferredSizeOf(RectTransform& child) {
    Vector2 size = child.rect().size();
    if (const auto* e = child.gameObject().GetComponent<LayoutElement>(); e && e->enabled()) {
        // Zero is a real override; only negative values keep the rectangle's size.
        if (e->preferredWidth >= 0.f) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0.f) size.y = e->preferredHeight;
    }
    return size;
}

Vector2 LayoutGroup::AlignmentFraction() const {
    const int a = static_cast<int>(childAlignment);
    // Relies on anchors being numbered row by row, three to a row: value 5 gives {1, 0.5}.
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) const {
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // Moves from the corner to the pivot and flips y: corner (10, 20), size 100 x 40 and a central
    // pivot give (60, -40).
    child.SetAnchoredPosition({x + pivot.x * size.x, -(y + (1.f - pivot.y) * size.y)});
}

}  // namespace engine
