/*
 * Chooses once, in Awake, whether the canvas scales with the screen's width or its height, by
 * comparing the design's width-to-height ratio with the screen's.
 */
#include "foundation/Scripts/GUI/Screen/AutoMatchCanvas.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/CanvasScaler.h"

namespace Extension::GUI {

void AutoMatchCanvas::Awake() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    const auto& device = engine::Device::Get();
    if (!scaler || device.screenHeight <= 0 || defaultHeight <= 0.f) {
        engine::Debug::LogWarningFormat("AutoMatchCanvas on '{}' has no canvas scaler or sizes to compare",
                                        name());
        return;
    }
    const float screenRatio =
        static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
    // The default 720 x 1280 design has a ratio of 0.5625. A 1080 x 1920 screen ties and matches
    // the width (0); a 1536 x 2048 screen, at 0.75, matches the height (1).
    scaler->matchWidthOrHeight = defaultWidth / defaultHeight < screenRatio ? 1.f : 0.f;
}

}  // namespace Extension::GUI
