/*
 * Resizes a rectangle to what the LayoutGroup beside it prefers. Awake enters the fitter in the
 * UIEventSystem's layout components and OnDestroy takes it out; without a group, Fit changes
 * nothing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

void ContentSizeFitter::Awake() { UIEventSystem::Get().AddLayoutComponent(*this); }

void ContentSizeFitter::OnDestroy() {
    if (!Runtime::HasCurrent()) return;
    if (auto* events = Runtime::Current().FindService<UIEventSystem>()) events->RemoveLayoutComponent(*this);
}

void ContentSizeFitter::Fit() {
    auto* group = GetComponent<LayoutGroup>();
    if (!group) return;
    // Read once before either axis is written, so a new width does not alter the height used in
    // this call.
    const Vector2 preferred = group->PreferredSize();
    RectTransform& r = RectTransform::Of(gameObject());
    if (horizontalFit != FitMode::Unconstrained)
        r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit != FitMode::Unconstrained)
        r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace engine
