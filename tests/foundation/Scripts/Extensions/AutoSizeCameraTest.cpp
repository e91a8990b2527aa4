/*
 * Wakes a camera fitter on a screen of a different shape from its designed one and checks that
 * both the orthographic size and the field of view are scaled.
 */
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "foundation/Scripts/Extensions/AutoSizeCamera.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AutoSizeCameraTest : public testsupport::EngineTest {};

TEST_F(AutoSizeCameraTest, CameraViewScalesByTheScreenRatioOnce) {
    Device::Edit().screenWidth = 1080;
    Device::Edit().screenHeight = 1920;
    GameObject& go = GameObject::Create("Camera");
    // Kept inactive until the camera and the designed screen are set, so the fitter wakes with the
    // final values.
    go.SetActive(false);
    auto& cam = go.AddComponent<Camera>();
    cam.orthographicSize = 10.f;
    cam.fieldOfView = 60.f;
    auto& fit = go.AddComponent<Extension::AutoSizeCamera>();
    fit.defaultScreen = {1080.f, 2160.f};
    go.SetActive(true);
    // The screen ratio 1080/1920 = 0.5625 over the designed 0.5 gives 1.125, so 10 becomes 11.25
    // and 60 degrees become 67.5.
    EXPECT_NEAR(cam.orthographicSize, 10.f * (1080.f / 1920.f) / 0.5f, 1e-4f);
    EXPECT_NEAR(cam.fieldOfView, 60.f * 1.125f, 1e-3f);
    EXPECT_FLOAT_EQ(fit.defaultOrthoSize, 10.f);
}

}  // namespace
