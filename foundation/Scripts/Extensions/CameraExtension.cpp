/*
 * Computes a camera's orthographic view size and compares the screen's shape with a design shape.
 */
#include "foundation/Scripts/Extensions/CameraExtension.h"

#include "engine/platform/Device.h"

namespace foundation {

engine::Vector2 CameraExtension::GetSize(const engine::Camera& camera) {
    // orthographicSize is half the view's height: 5 with aspect 1.6 gives 16 by 10.
    const float height = 2.f * camera.orthographicSize;
    return {height * camera.aspect(), height};
}

float CameraExtension::GetCurrentRatio(AutoSizeMatchType matchType) {
    const auto& device = engine::Device::Get();
    // Converted to float first, since integer division would turn 1920 / 1080 into 1.
    const auto w = static_cast<float>(device.screenWidth), h = static_cast<float>(device.screenHeight);
    return matchType == AutoSizeMatchType::Width ? w / h : h / w;
}

float CameraExtension::GetDefaultRatio(AutoSizeMatchType matchType, engine::Vector2 defaultScreen) {
    return matchType == AutoSizeMatchType::Width ? defaultScreen.x / defaultScreen.y
                                                 : defaultScreen.y / defaultScreen.x;
}

float CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType matchType, engine::Vector2 defaultScreen) {
    // Equal shapes give 1 at whatever resolution; both sizes must be nonzero.
    return GetCurrentRatio(matchType) / GetDefaultRatio(matchType, defaultScreen);
}

}  // namespace foundation
