/*
 * Opens a real 320x240 window and checks that input sent by a separate process reaches the engine
 * as screen size, key state, actions, touches and a close request. One virtual display serves the
 * whole suite, while each test opens and closes its own window. Input arrives asynchronously, so
 * tests send it and then use PumpUntil to pump events and step frames until the effect shows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "support/EngineTest.h"
#include "support/XvfbDisplay.h"

using namespace engine;

namespace {

// A window on a virtual display of the suite's own, acted on from outside with xdotool.
class Window : public testsupport::EngineTest {
public:
    static void SetUpTestSuite() { display = std::make_unique<testsupport::XvfbDisplay>(); }
    static void TearDownTestSuite() { display.reset(); }

protected:
    void SetUp() override {
        // A fatal failure here or below makes GoogleTest skip the test body but still run
        // TearDown, where resetting a null window does no harm.
        ASSERT_TRUE(display->running()) << "Xvfb does not start";
        ::setenv("DISPLAY", display->display().c_str(), 1);
        std::string error;
        // DISPLAY has to be set before the window opens, since X clients read it when they
        // connect.
        window = GameWindow::Open({"Window Test", 320, 240}, error);
        ASSERT_TRUE(window) << error;
        // Without a window manager the keyboard follows the pointer: rest it on the window.
        ASSERT_TRUE(display->Xdotool(
            "search --sync --name 'Window Test' windowfocus --sync mousemove --window %1 5 5"));
    }
    void TearDown() override {
        window.reset();
        EngineTest::TearDown();
    }
    InputService& input() { return runtime().Service<InputService>(); }
    // Frames with the window's events pumped before each, until `done` or two seconds.
    bool PumpUntil(const std::function<bool()>& done) {
        // Events are pumped inside the condition, so each check sees the newest input. A timeout
        // comes back as false, which callers have to assert.
        return StepUntil(
            [&] {
                window->PumpEvents(input());
                return done();
            },
            2.0);
    }

    static std::unique_ptr<testsupport::XvfbDisplay> display;
    std::unique_ptr<GameWindow> window;
};

// A static data member needs this definition outside the class; it stays null until SetUpTestSuite
// runs.
std::unique_ptr<testsupport::XvfbDisplay> Window::display;

TEST_F(Window, ItsSizeIsTheScreenSize) {
    EXPECT_EQ(Device::Get().screenWidth, 320);
    EXPECT_EQ(Device::Get().screenHeight, 240);
    EXPECT_EQ(Device::Get().safeArea, Rect(0.f, 0.f, 320.f, 240.f));
}

TEST_F(Window, KeysHeldAndLetGoReachTheKeysAndTheActions) {
    ASSERT_TRUE(display->Xdotool("keydown w keydown space"));
    ASSERT_TRUE(PumpUntil([] { return Input::GetKey(KeyCode::W) && Input::GetKey(KeyCode::Space); }));
    EXPECT_EQ(Input::FindAction("Move")->ReadValue<Vector2>(), Vector2(0.f, 1.f));
    EXPECT_TRUE(Input::FindAction("Jump")->IsPressed());
    ASSERT_TRUE(display->Xdotool("keyup w keyup space keydown Left"));
    // Waits for both the release and the new press, as they are separate events. A W still held
    // would add an upward part to Move.
    ASSERT_TRUE(PumpUntil([] { return !Input::GetKey(KeyCode::W) && Input::GetKey(KeyCode::LeftArrow); }));
    EXPECT_EQ(Input::FindAction("Move")->ReadValue<Vector2>(), Vector2(-1.f, 0.f));
    ASSERT_TRUE(display->Xdotool("keyup Left"));
    ASSERT_TRUE(PumpUntil([] { return !Input::anyKey(); }));
}

TEST_F(Window, AClickIsATouchThatPressesTheButtonUnderIt) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& go = GameObject::Create("Button");
    go.transform().SetParent(&canvas.transform(), false);
    go.AddComponent<Image>();
    auto& button = go.AddComponent<Button>();
    RectTransform& rect = RectTransform::Of(go);
    rect.SetSizeDelta({60.f, 40.f});
    // The bottom-left quarter of the screen; the window counts rows from its top.
    rect.SetAnchoredPosition({-80.f, -60.f});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    StepFrame();
    ASSERT_TRUE(display->Xdotool("search --name 'Window Test' mousemove --window %1 300 20 click 1"));
    StepFrames(10);
    EXPECT_EQ(clicks, 0) << "a click beside the button";
    // The button's centre is (160 - 80, 120 - 60) = (80, 60) counted from the bottom, which is row
    // 240 - 60 = 180 from the top.
    ASSERT_TRUE(display->Xdotool("search --name 'Window Test' mousemove --window %1 80 180 click 1"));
    EXPECT_TRUE(PumpUntil([&] { return clicks == 1; }));
}

TEST_F(Window, ClosingItIsAskedOfTheGame) {
    // Events left over from opening are handled first, so the flag is known to be clear before the
    // close is sent. Closing only raises the flag: the window object stays usable and can still be
    // asked.
    window->PumpEvents(input());
    EXPECT_FALSE(window->closeRequested());
    ASSERT_TRUE(display->CloseWindow("Window Test"));
    EXPECT_TRUE(PumpUntil([&] { return window->closeRequested(); }));
}

}  // namespace
