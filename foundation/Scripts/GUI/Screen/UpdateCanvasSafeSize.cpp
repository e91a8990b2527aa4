/*
 * Polls the device's safe area each frame and turns it into panel anchors between 0 and 1, writing
 * them only when the area differs from the last one applied.
 */
#include "foundation/Scripts/GUI/Screen/UpdateCanvasSafeSize.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"

namespace Extension::GUI {

void UpdateCanvasSafeSize::Awake() {
    Panel = &engine::RectTransform::Of(gameObject());
    Refresh();
}

void UpdateCanvasSafeSize::Update() { Refresh(); }

void UpdateCanvasSafeSize::Refresh() {
    const auto& device = engine::Device::Get();
    const engine::Rect safe = device.safeArea;
    if (safe.x == LastSafeArea.x && safe.y == LastSafeArea.y && safe.width == LastSafeArea.width &&
        safe.height == LastSafeArea.height) {
        return;
    }
    // Checked before the area is remembered, so a frame without a panel or a screen size is simply
    // tried again on the next.
    if (!Panel || device.screenWidth <= 0 || device.screenHeight <= 0) return;
    LastSafeArea = safe;
    const float w = static_cast<float>(device.screenWidth);
    const float h = static_cast<float>(device.screenHeight);
    // On a 1000 x 2000 screen a safe area at (0, 100) of 1000 x 1800 gives anchors (0, 0.05) and
    // (1, 0.95).
    Panel->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

}  // namespace Extension::GUI
