/*
 * Checks what keeps running while the game is paused, using tweens, a delayed call and a button
 * click, and then that time resumes only when every pause has been released.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvents.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class PausedUiTest : public testsupport::EngineTest {};

// While the pause counter holds time at 0: unscaled tweens and delayed calls go on, scaled ones wait,
// and buttons still take clicks.
TEST_F(PausedUiTest, UnscaledTweensAndClicksGoOnWhilePaused) {
    auto& manager = foundation::HjEManager::Ins();
    // Paused twice on purpose, so that a single UnPause() is not enough.
    manager.Pause();
    manager.Pause();

    float unscaled = 0.f;
    float scaled = 0.f;
    // SetUpdate(true) puts this tween on unscaled time. The otherwise equal tween below lacks it
    // and stands still at time scale 0.
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 0.5f).SetUpdate(true);
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 0.5f);
    bool called = false;
    Tweens::DelayedCall(0.25f, [&] { called = true; });

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& go = GameObject::Create("Button");
    go.transform().SetParent(canvas.transform(), false);
    go.AddComponent<Image>();
    int clicks = 0;
    go.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    EXPECT_FLOAT_EQ(unscaled, 1.f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_TRUE(called);
    UIEvents::Click({540, 960});
    EXPECT_EQ(clicks, 1);

    manager.UnPause();
    // A full second would finish the 0.5 second tween if time were running, so a value of 0 shows
    // that the remaining pause holds.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(scaled, 0.f);  // one pause still held
    manager.UnPause();
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(scaled, 1.f);
}

}  // namespace
