/*
 * Rescales a camera once to suit the current screen shape. Awake records the authored sizes,
 * checks the dimensions used as divisors, then multiplies both views by one ratio.
 */
#include "foundation/Scripts/Extensions/AutoSizeCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "foundation/Scripts/Extensions/CameraExtension.h"

namespace Extension {

void AutoSizeCamera::Awake() {
    mainCamera = GetComponent<engine::Camera>();
    if (!mainCamera) {
        engine::Debug::LogWarningFormat("AutoSizeCamera on '{}' has no camera", name());
        return;
    }
    defaultOrthoSize = mainCamera->orthographicSize;
    defaultFieldOfView = mainCamera->fieldOfView;
    const auto& device = engine::Device::Get();
    const float width = static_cast<float>(device.screenWidth);
    const float height = static_cast<float>(device.screenHeight);
    // On failure the camera keeps its authored view.
    if (width <= 0.f || height <= 0.f || defaultScreen.x <= 0.f || defaultScreen.y <= 0.f) {
        engine::Debug::LogWarningFormat("AutoSizeCamera on '{}': no usable screen or design size", name());
        return;
    }
    // Matching width, a 2400x1080 screen against 1920x1080 gives 2.222 / 1.778 = 1.25, so an
    // orthographic size of 5 becomes 6.25.
    const float ratio = foundation::CameraExtension::GetSizeRatioByScreen(matchType, defaultScreen);
    mainCamera->orthographicSize = ratio * defaultOrthoSize;
    mainCamera->fieldOfView = ratio * defaultFieldOfView;
}

}  // namespace Extension
