/*
 * Checks the on-screen joystick: how a press or drag turns into a direction and a handle position.
 * The fixture builds a stick with a ring and a knob on a canvas, and the tests reach it by a timed
 * touch script, by direct handler calls or by UI events. An offset from the ring's centre is
 * divided by the ring's radius and held to length 1, after which dead zone, axis choice and
 * snapping shape the reading.
 */
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/input/Joystick.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A 400x400 stick whose ring (radius 100) sits at the screen point (540, 960).
class JoystickTest : public testsupport::EngineTest {
protected:
    // The stick starts at (340, 760) and is 400 wide and high, so its centre is (540, 960).
    // Anchors and pivot of one half put the ring's centre exactly there.
    JoystickTest() {
        Canvas& canvas = uitest::MakeCanvas();
        GameObject& go = uitest::MakeRect(canvas.gameObject(), "Stick", {340.f, 760.f}, {400.f, 400.f});
        stick = &go.AddComponent<Joystick>();
        GameObject& ring = uitest::MakeRect(go, "Ring", {0.f, 0.f}, {200.f, 200.f}, false);
        RectTransform::Of(ring).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        RectTransform::Of(ring).SetPivot({0.5f, 0.5f});
        RectTransform::Of(ring).SetAnchoredPosition({0.f, 0.f});
        GameObject& knob = uitest::MakeRect(ring, "Knob", {0.f, 0.f}, {50.f, 50.f}, false);
        // Ring and knob are assigned by hand, and before the first frame, so the stick already has
        // both when that frame runs.
        stick->background = &RectTransform::Of(ring);
        stick->handle = &RectTransform::Of(knob);
        StepFrame();
    }
    Vector2 Handle() const { return stick->handle->anchoredPosition(); }

    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, InputScriptDragsTheStickEvenWhileTheGameIsPaused) {
    Time::SetTimeScale(0.f);
    // The touches lie 0, 50 and about 283 pixels from the centre. 50 / 100 reads as 0.5. The last
    // offset, (200, 200), is past the rim and shrinks to unit length, 0.7071 on each axis, so the
    // handle stops at 70.71.
    runtime().Service<InputService>().Play(InputScript::Parse(R"(
        0.0 touch down 0 540 960
        0.1 touch move 0 590 960
        0.2 touch move 0 740 1160
        0.3 touch up 0
    )"));
    StepFrame();
    EXPECT_EQ(stick->Direction(), Vector2::zero);
    StepSeconds(0.1);
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(Handle().x, 50.f, 1e-3f);
    StepSeconds(0.1);
    EXPECT_NEAR(stick->Horizontal(), 0.7071f, 1e-4f) << "past the rim: the unit direction";
    EXPECT_NEAR(stick->Vertical(), 0.7071f, 1e-4f);
    EXPECT_NEAR(Handle().x, 70.71f, 0.01f);
    StepSeconds(0.1);
    // Letting go clears both the reading and the handle's offset.
    EXPECT_EQ(stick->Direction(), Vector2::zero);
    EXPECT_EQ(Handle(), Vector2::zero);
}

struct StickCase {
    const char* label;
    // With a ring radius of 100, an offset of 30 pixels reads as 0.3.
    Vector2 offset;  // from the ring's centre, in pixels
    float deadZone;
    AxisOptions axes;
    bool snapX, snapY;
    Vector2 expected;
};
class JoystickReading : public JoystickTest, public testing::WithParamInterface<StickCase> {};

TEST_P(JoystickReading, FollowsDeadZoneAxesAndSnapping) {
    const StickCase& c = GetParam();
    stick->SetDeadZone(c.deadZone);
    stick->axisOptions = c.axes;
    stick->snapX = c.snapX;
    stick->snapY = c.snapY;
    PointerEventData e;
    e.position = Vector2(540.f, 960.f) + c.offset;
    // Calls the handler directly, so the case does not depend on the UI finding the stick under
    // the point.
    stick->OnPointerDown(e);
    EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-4f) << c.label;
    EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-4f) << c.label;
}
// (10, 5) has length 0.11, under the 0.2 dead zone, and reads as zero, while 0.3 passes through
// unchanged instead of being rescaled from the zone's edge. With both axes snapped, (30, 35) gives
// 1 on each, but an axis that is small beside the other stays at 0. The names use the index
// because the labels contain spaces, which test names do not allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickReading,
    testing::Values(
        StickCase{"inside the dead zone", {10.f, 5.f}, 0.2f, AxisOptions::Both, false, false, {0, 0}},
        StickCase{"just past it", {30.f, 0.f}, 0.2f, AxisOptions::Both, false, false, {0.3f, 0}},
        StickCase{"horizontal only", {30.f, 40.f}, 0.f, AxisOptions::Horizontal, false, false, {0.3f, 0}},
        StickCase{"vertical only", {30.f, -40.f}, 0.f, AxisOptions::Vertical, false, false, {0, -0.4f}},
        StickCase{"snapped diagonal", {30.f, 35.f}, 0.f, AxisOptions::Both, true, true, {1, 1}},
        StickCase{
            "snap keeps a near-vertical x at 0", {5.f, 60.f}, 0.f, AxisOptions::Both, true, true, {0, 1}},
        StickCase{
            "snap keeps a near-horizontal y at 0", {-60.f, 5.f}, 0.f, AxisOptions::Both, true, true, {-1, 0}},
        StickCase{"single-axis snap gives the sign",
                  {0.f, -20.f},
                  0.f,
                  AxisOptions::Vertical,
                  false,
                  true,
                  {0, -1}}),
    [](const testing::TestParamInfo<StickCase>& param) { return "Case" + std::to_string(param.index); });

TEST_F(JoystickTest, CallbacksAndRangeAndNegativeSettingsAreKeptPositive) {
    std::vector<std::string> calls;
    auto a = stick->onPointerDown.Subscribe([&] { calls.push_back("down"); });
    auto b = stick->onDrag.Subscribe([&] { calls.push_back("drag"); });
    auto c = stick->onPointerUp.Subscribe([&] { calls.push_back("up"); });
    // The sign is dropped, not clamped to zero: -0.5 becomes 0.5.
    stick->SetHandleRange(-0.5f);
    stick->SetDeadZone(-0.1f);
    EXPECT_FLOAT_EQ(stick->handleRange(), 0.5f);
    EXPECT_FLOAT_EQ(stick->deadZone(), 0.1f);
    // 100 pixels right of the centre is a full pull, which a range of 0.5 turns into 50 pixels of
    // handle travel.
    UIEvents::PointerDown(0, {640.f, 960.f});
    EXPECT_NEAR(Handle().x, 50.f, 1e-3f) << "a full pull moves the handle half a radius";
    UIEvents::PointerUp(0, {640.f, 960.f});
    // A press moves the handle at once, so the drag callback comes before the down callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"drag", "down", "up"}));
}

}  // namespace
