/*
 * Checks the ratio helpers behind camera fitting and the world size of an orthographic view.
 * Matching by width divides width by height, and matching by height divides the other way round.
 */
#include "foundation/Scripts/Extensions/CameraExtension.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "support/EngineTest.h"

using foundation::AutoSizeMatchType;
using foundation::CameraExtension;

namespace {

class CameraExtensionTest : public testsupport::EngineTest {};

TEST_F(CameraExtensionTest, RatiosCompareTheScreenWithTheDesignedOne) {
    engine::Device::Edit().screenWidth = 1000;
    engine::Device::Edit().screenHeight = 2000;
    EXPECT_FLOAT_EQ(CameraExtension::GetCurrentRatio(AutoSizeMatchType::Width), 0.5f);
    EXPECT_FLOAT_EQ(CameraExtension::GetCurrentRatio(AutoSizeMatchType::Height), 2.f);
    EXPECT_FLOAT_EQ(CameraExtension::GetDefaultRatio(AutoSizeMatchType::Width, {1080.f, 1920.f}), 0.5625f);
    // The screen's height ratio, 2000/1000 = 2, is divided by the designed square's ratio of 1.
    EXPECT_FLOAT_EQ(CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Height, {1000.f, 1000.f}), 2.f);
}

TEST_F(CameraExtensionTest, SizeIsTheOrthographicView) {
    auto& camera = engine::GameObject::Create("camera").AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 4.f;
    const engine::Vector2 size = CameraExtension::GetSize(camera);
    // The orthographic size is half the view's height, so 4 gives a height of 8; the width is that
    // height times the aspect.
    EXPECT_FLOAT_EQ(size.y, 8.f);
    EXPECT_FLOAT_EQ(size.x, 8.f * camera.aspect());
}

}  // namespace
