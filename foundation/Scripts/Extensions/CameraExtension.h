#pragma once

#include "engine/camera/Camera.h"
#include "engine/math/Vector2.h"
#include "foundation/Scripts/Extensions/AutoSizeMatchType.h"

namespace foundation {

// Orthographic view sizes and screen ratios.
struct CameraExtension {
    // (2 * orthographic size * aspect, 2 * orthographic size).
    static engine::Vector2 GetSize(const engine::Camera& camera);
    // Screen width / height for Width, height / width for Height (pixels).
    static float GetCurrentRatio(AutoSizeMatchType matchType);
    static float GetDefaultRatio(AutoSizeMatchType matchType, engine::Vector2 defaultScreen);
    static float GetSizeRatioByScreen(AutoSizeMatchType matchType, engine::Vector2 defaultScreen);
};

}  // namespace foundation
