/*
 * Plays the game through a real window on a virtual display, with xdotool sending the mouse and
 * keys from outside the process. Input goes to the window, is pumped from there into the input
 * service, and shows up in the frames stepped after it. The display is shared by the suite, while
 * the window is opened and closed for each test. The one test goes from the mode menu into the
 * lava world and then checks that walking and jumping move the player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameDisplay.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"
#include "support/XvfbDisplay.h"

namespace {

// The window is found by this title, so it has to match the one the game gives it. The space in it
// is why the commands put it in quotes.
constexpr const char* kTitle = "Worker Field";

// The real game in a window on a virtual display, played from outside with the keyboard and the mouse
// as a person would, each frame drawn and shown.
class WindowPlay : public testsupport::ServicesTest {
public:
    static void SetUpTestSuite() { screen = std::make_unique<testsupport::XvfbDisplay>(); }
    static void TearDownTestSuite() { screen.reset(); }

protected:
    void SetUp() override {
        ASSERT_TRUE(screen->running()) << "Xvfb does not start";
        ::setenv("DISPLAY", screen->display().c_str(), 1);
        std::string error;
        // The game's screens are laid out for the phone's own screen size.
        display = engine::GameDisplay::Open(true, error, 1080, 1920);
        ASSERT_TRUE(display) << error;
        // The search waits until the window is there. It then needs the focus, or the keys sent
        // later would not reach it, and the pointer is parked near a corner.
        ASSERT_TRUE(screen->Xdotool(std::string("search --sync --name '") + kTitle +
                                    "' windowfocus --sync mousemove --window %1 5 5"));
        content::RegisterAll();
    }
    void TearDown() override {
        // The base class is torn down while the window is still open, and only then is the window
        // closed.
        ServicesTest::TearDown();
        display.reset();
    }
    // Every frame takes the window's events; every fourth is shown, which a debug build can afford.
    void Frame() {
        // Events are pumped after the step, so an input sent between two calls is first seen by
        // the step after next.
        StepFrame();
        display->PumpEvents(testsupport::InputDriver::Service());
        if (engine::Time::frameCount() % 4 == 0) display->Show();
    }
    // The condition is tested after each frame. One that is always false makes this a plain wait
    // of exactly that many frames.
    bool FramesUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    // A click at a screen point, which counts from the bottom-left corner.
    bool ClickAt(engine::Vector3 point) {
        const int x = static_cast<int>(point.x);
        // The window counts from its top, so the height is flipped: on a screen 1920 high, a point
        // at 100 becomes 1819.
        const int y = engine::Device::Get().screenHeight - 1 - static_cast<int>(point.y);
        return screen->Xdotool(std::string("search --name '") + kTitle + "' mousemove --window %1 " +
                               std::to_string(x) + " " + std::to_string(y) + " click 1");
    }
    static const game::ModeGUI_Qv* Menu() {
        const auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
        // A menu that exists but is hidden counts as no menu, so the same call serves to wait for
        // it to show and for it to go.
        return menu && menu->gameObject().activeInHierarchy() ? menu : nullptr;
    }

    static std::unique_ptr<testsupport::XvfbDisplay> screen;
    std::unique_ptr<engine::GameDisplay> display;
};

std::unique_ptr<testsupport::XvfbDisplay> WindowPlay::screen;

TEST_F(WindowPlay, TheMouseChoosesTheWorldAndTheKeysWalkAndJump) {
    runtime().Boot(content::kBootScene);
    ASSERT_TRUE(FramesUntil([] { return Menu() != nullptr; }, 60 * 30)) << "the mode menu shows";
    FramesUntil([] { return false; }, 30);  // its cards settle
    engine::Button* play = nullptr;
    for (const auto& card : Menu()->listItem->usingItems) {
        if (card && card->HoldingData()->ID == "lava" && card->playButton) play = card->playButton.get();
    }
    ASSERT_NE(play, nullptr);
    const auto corners = engine::RectTransform::Of(play->gameObject()).GetWorldCorners();
    // Corners 0 and 2 lie across from each other, so their mean is the centre: (100, 200) and
    // (300, 260) give (200, 230).
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    ASSERT_TRUE(ClickAt(middle)) << "the lava card's play button, clicked";
    ASSERT_TRUE(FramesUntil([] { return Menu() == nullptr && game::PlayerBrk_Qv::Ins(); }, 60 * 20))
        << "the click started the world";
    FramesUntil([] { return false; }, 60);

    const engine::Vector3 start = game::PlayerBrk_Qv::Ins()->transform().position();
    // The key stays down on the display until its keyup, so the 90 frames that follow all run with
    // it held.
    ASSERT_TRUE(screen->Xdotool("keydown w"));
    FramesUntil([] { return false; }, 90);
    ASSERT_TRUE(screen->Xdotool("keyup w keydown a"));
    FramesUntil([] { return false; }, 60);
    ASSERT_TRUE(screen->Xdotool("keyup a"));
    const engine::Vector3 walked = game::PlayerBrk_Qv::Ins()->transform().position();
    // Height is left out, so a fall or a step cannot pass as walking. The limit of 4 is the square
    // of two metres.
    const float dx = walked.x - start.x;
    const float dz = walked.z - start.z;
    EXPECT_GT(dx * dx + dz * dz, 4.f) << "held keys walked the player more than 2 m";

    const float ground = walked.y;
    ASSERT_TRUE(screen->Xdotool("keydown space"));
    float highest = ground;
    FramesUntil(
        [&] {
            // The condition never ends the wait. It only notes the highest point in each frame,
            // and the second wait goes on noting it after the key is up, as the top of the jump
            // may come later.
            highest = std::max(highest, game::PlayerBrk_Qv::Ins()->transform().position().y);
            return false;
        },
        20);
    ASSERT_TRUE(screen->Xdotool("keyup space"));
    FramesUntil(
        [&] {
            highest = std::max(highest, game::PlayerBrk_Qv::Ins()->transform().position().y);
            return false;
        },
        40);
    EXPECT_GT(highest, ground + 0.3f) << "space jumps";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
