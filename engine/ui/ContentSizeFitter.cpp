#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* group = GetComponent<LayoutGroup>();
    if (!group) return;
    const Vector2 preferred = group->PreferredSize();
    RectTransform& r = RectTransform::Of(gameObject());
    if (horizontalFit != FitMode::Unconstrained)
        r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit != FitMode::Unconstrained)
        r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace engine
