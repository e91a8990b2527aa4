#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float value) { fill = std::clamp(value, 0.f, 1.f); }

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& r = rectTransform();
    // Stretched anchors would add the parent's size on top; native size means the rectangle itself.
    r.SetAnchorMax(r.anchorMin());
    r.SetSizeDelta(sprite.size());
}

}  // namespace engine
