/*
 * Presses simulated fingers through the input service and reads their positions back by finger id,
 * with the zero vector standing for no touch. It also compares the results of the two gesture
 * classes.
 */
#include "engine/input/InputService.h"
#include "foundation/Scripts/Extensions/GestureExtension.h"
#include "foundation/Scripts/Extensions/GestureExtensionQx_Qv.h"
#include "support/EngineTest.h"

using namespace engine;
using HjExtension::GestureExtension;
using HjExtension::GestureExtensionQx_Qv;

namespace {

class GestureTest : public testsupport::EngineTest {};

TEST_F(GestureTest, ReadsTouchPositionsByFingerAndZeroWithoutOne) {
    EXPECT_EQ(GestureExtension::TouchPosition(), Vector3::zero);
    auto& input = runtime().Service<InputService>();
    input.routeToUI = false;
    input.TouchDown(4, {10.f, 20.f});
    input.TouchDown(7, {30.f, 40.f});
    StepFrame();
    // With fingers 4 and 7 down, the call without an id reports finger 4. Screen points become
    // vectors with z = 0.
    EXPECT_EQ(GestureExtension::TouchPosition(), Vector3(10.f, 20.f, 0.f));
    EXPECT_EQ(GestureExtension::GetFingerPosition(7), Vector3(30.f, 40.f, 0.f));
    EXPECT_EQ(GestureExtension::GetFingerPosition(5), Vector3::zero);
    EXPECT_EQ(GestureExtensionQx_Qv::GetFingerPosition(7), GestureExtension::GetFingerPosition(7));
    EXPECT_FALSE(GestureExtensionQx_Qv::IsPointerOverGameObject());
}

}  // namespace
