/*
 * Turns a screen size into one scale factor: the fixed one, or the screen's ratio to the reference
 * resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps zero out of the divisions and the logarithms below.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f)
        return 1.f;
    const float w = screen.x / referenceResolution.x;
    const float h = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Ratios 2 and 0.5 at match 0.5 have logs 1 and -1, which blend to 0 and give 1; a plain
    // average would give 1.25.
    const float logScale = Mathf::Lerp(std::log2(w), std::log2(h), match);
    return std::pow(2.f, logScale);
}

}  // namespace engine
