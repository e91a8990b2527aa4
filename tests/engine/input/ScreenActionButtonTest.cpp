/*
 * Drives an on-screen control with clicks, touches and keys, and reads back the state of the
 * action it names. The fixture builds one control and steps a frame, so a test body starts with it
 * already in place. Input given between frames shows on the action after the next StepFrame, which
 * is why the tests inject, step and then check.
 */
#include "engine/input/ScreenActionButton.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UiTestSupport.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A 200x200 control for "Drop" whose middle is the screen point (540, 960).
class ScreenActionButtonTest : public testsupport::EngineTest {
protected:
    ScreenActionButtonTest() {
        Canvas& canvas = uitest::MakeCanvas();
        // The rect is placed by its corner: 440 + 200 / 2 = 540 and 860 + 200 / 2 = 960. Move or
        // resize it and kMiddle has to follow, or the touches miss.
        control = &uitest::MakeRect(canvas.gameObject(), "DropButton", {440.f, 860.f}, {200.f, 200.f})
                       .AddComponent<ScreenActionButton>();
        control->actionName = "Drop";
        StepFrame();
    }
    static InputAction& Drop() { return *Input::FindAction("Drop"); }
    InputService& input() { return runtime().Service<InputService>(); }
    static constexpr Vector2 kMiddle{540.f, 960.f};

    ScreenActionButton* control = nullptr;
};

TEST_F(ScreenActionButtonTest, ATapBetweenTwoFramesIsAPressOfOneFrame) {
    UIEvents::Click(kMiddle);
    // Down and up are both over by now, so the press must be remembered until the next step
    // although nothing is held.
    EXPECT_FALSE(control->IsHeld());
    StepFrame();
    EXPECT_TRUE(Drop().WasPressedThisFrame()) << "down and up before the input step still press";
    StepFrame();
    EXPECT_FALSE(Drop().IsPressed());
    EXPECT_TRUE(Drop().WasReleasedThisFrame());
}

TEST_F(ScreenActionButtonTest, AFingerHoldsTheActionFromItsOwnFrameUntilItLifts) {
    input().TouchDown(3, kMiddle);
    StepFrame();
    EXPECT_TRUE(Drop().WasPressedThisFrame()) << "routed to the UI before the actions are read";
    // No touch event arrives in these frames; the finger that is still down keeps the action
    // pressed.
    StepFrames(10);
    EXPECT_TRUE(Drop().IsPressed());
    EXPECT_FALSE(Drop().WasPressedThisFrame());
    input().TouchUp(3);
    StepFrame();
    EXPECT_TRUE(Drop().WasReleasedThisFrame());
}

// A held control lets go however the finger leaves it.
struct LetGoCase {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Both objects are
    // passed so that a case can use whichever it needs.
    void (*leave)(ScreenActionButton&, InputService&);
};
class ScreenActionButtonLetGo : public ScreenActionButtonTest,
                                public testing::WithParamInterface<LetGoCase> {};

TEST_P(ScreenActionButtonLetGo, ReleasesTheAction) {
    input().TouchDown(0, kMiddle);
    StepFrame();
    // Stops here if the touch never took hold, since the two EXPECT_FALSE checks below would then
    // pass for nothing.
    ASSERT_TRUE(control->IsHeld());
    GetParam().leave(*control, input());
    StepFrame();
    EXPECT_FALSE(control->IsHeld());
    EXPECT_FALSE(Drop().IsPressed());
    EXPECT_TRUE(Drop().WasReleasedThisFrame());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ScreenActionButtonLetGo,
    testing::Values(
        LetGoCase{"Lifted", [](ScreenActionButton&, InputService& in) { in.TouchUp(0); }},
        LetGoCase{"Hidden", [](ScreenActionButton& c, InputService&) { c.gameObject().SetActive(false); }},
        LetGoCase{"FocusLost", [](ScreenActionButton&, InputService& in) { in.SetApplicationFocus(false); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScreenActionButtonTest, AKeyAndTheControlHoldTheActionTogether) {
    input().PressKey(KeyCode::G);
    input().TouchDown(0, kMiddle);
    StepFrame();
    input().TouchUp(0);
    StepFrame();
    EXPECT_TRUE(Drop().IsPressed()) << "the key still holds it";
    input().TouchDown(0, kMiddle);
    // The finger lands and the key lifts before the same step, so no frame sees the action without
    // a holder and no second press starts.
    input().ReleaseKey(KeyCode::G);
    StepFrame();
    EXPECT_TRUE(Drop().IsPressed()) << "and the finger without the key";
    EXPECT_FALSE(Drop().WasPressedThisFrame()) << "one press, not two";
    input().TouchUp(0);
    StepFrame();
    EXPECT_FALSE(Drop().IsPressed());
}

TEST_F(ScreenActionButtonTest, AControlForAnActionThatDoesNotExistWarnsAndPressesNothing) {
    testsupport::LogCapture log;
    control->actionName = "Dorp";
    UIEvents::Click(kMiddle);
    StepFrame();
    EXPECT_FALSE(Drop().IsPressed());
    // The click goes down and up, yet one warning is expected, not two.
    EXPECT_EQ(log.Count("there is no action 'Dorp'"), 1);
}

}  // namespace
