/*
 * Opens each small popup through the GUI controller, presses its buttons and checks what remains:
 * which screens are active, how many pauses are held, and which events were announced. Pauses are
 * counted in one shared manager, so a popup has to return exactly what it took. Closing and videos
 * take time, which is why most checks come after a stretch of stepped time.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/VariantTest.h"
#include "variant/Scripts/GUI/FlashGUI_Qv.h"
#include "variant/Scripts/GUI/RestartGameGUI_Qv.h"
#include "variant/Scripts/GUI/RipGUI_Qv.h"
#include "variant/Scripts/GUI/SettingGUI_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace {
using HjExtension::GUI::GUIController;

// The variant's small popups on their shipped templates.
class SmallPopups : public testsupport::VariantTest {
protected:
    SmallPopups() { content::RegisterAll(); }
    // Looks the screen up by its object name. A screen that does not exist and one that is
    // switched off both count as closed.
    static bool Open(const char* name) {
        const engine::GameObject* screen = engine::GameObject::Find(name);
        return screen && screen->activeSelf();
    }
    // Waits until the ad shown at launch has come and gone, then until a rewarded video is ready.
    // A wait that runs out fails the test but does not stop it.
    publisher::AdManager& ReadyAds() {
        auto& ads = AddAdManager();
        EXPECT_TRUE(StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        EXPECT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
        return ads;
    }
};

TEST_F(SmallPopups, TheSettingsHoldTwoPausesAndGiveBothBack) {
    auto& pause = foundation::HjEManager::Ins();
    auto* settings = GUIController::Ins().Open<variant::SettingGUI_Qv>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(pause.numPaused, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.f);
    // Closing twice in a row, before the first close has had time to finish, must return the two
    // pauses once: the count ends at 0, not at -2, and time runs again.
    settings->Close();
    settings->Close();
    StepSeconds(0.5);
    EXPECT_EQ(pause.numPaused, 0) << "a second close gives nothing back twice";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

// The count of 1 shows that the settings returned both of their pauses on the way out while the
// restart question took one for itself.
TEST_F(SmallPopups, HomeLeadsFromTheSettingsToTheRestartQuestion) {
    auto* settings = GUIController::Ins().Open<variant::SettingGUI_Qv>();
    ASSERT_NE(settings, nullptr);
    settings->ClickHome();
    StepSeconds(0.5);
    EXPECT_FALSE(Open("SettingGUI_Qv"));
    EXPECT_TRUE(Open("RestartGameGUI_Qv"));
    EXPECT_EQ(foundation::HjEManager::Ins().numPaused, 1) << "the question's own pause";
}

TEST_F(SmallPopups, OnlyAWatchedVideoSkipsTheDeathScreen) {
    ReadyAds();
    auto* rip = GUIController::Ins().Open<variant::RipGUI_Qv>();
    ASSERT_NE(rip, nullptr);
    services().ads.rewardedWatchedToEnd = false;
    rip->Skip();
    StepSeconds(7.0);
    EXPECT_TRUE(Open("RipGUI_Qv")) << "a video left early changes nothing";
    // The first video was used up even though it was left early, so another has to become ready
    // before the second try.
    ASSERT_TRUE(StepUntil([] { return publisher::AdManager::Ins()->IsRewardedReady(); }));
    services().ads.rewardedWatchedToEnd = true;
    int replays = 0;
    // Subscribed before the skip that succeeds, so a replay announced by it would be counted.
    auto sub = variant::GameplayManager_Qv::OnReplay.Subscribe([&] { ++replays; });
    rip->Skip();
    StepSeconds(7.0);
    EXPECT_FALSE(Open("RipGUI_Qv"));
    EXPECT_EQ(replays, 0) << "a skip only closes";
}

// The counterpart of the skip: Replay needs no video, announces itself exactly once and leaves no
// pause behind.
TEST_F(SmallPopups, ReplayClosesTheDeathScreenAndAnnouncesIt) {
    Add<variant::GameplayManager_Qv>("GameplayManager");
    int replays = 0;
    auto sub = variant::GameplayManager_Qv::OnReplay.Subscribe([&] { ++replays; });
    auto* rip = GUIController::Ins().Open<variant::RipGUI_Qv>();
    ASSERT_NE(rip, nullptr);
    rip->Replay();
    StepSeconds(0.5);
    EXPECT_FALSE(Open("RipGUI_Qv"));
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(foundation::HjEManager::Ins().numPaused, 0);
}

TEST_F(SmallPopups, AFlashCoversTheScreenWhileItsActionRunsThenClosesItself) {
    // With game time stopped, the flash can only move if it counts unscaled time.
    engine::Time::SetTimeScale(0.f);  // on real time
    auto* flash = GUIController::Ins().Open<variant::FlashGUI_Qv>();
    ASSERT_NE(flash, nullptr);
    // Neither value can come out of a real run, so an action that never ran fails the checks
    // below.
    float alphaAtFinish = -1.f;
    float finishedAt = -1.f;
    flash->Fade([&] {
        alphaAtFinish = flash->fadeImage->color.a;
        finishedAt = engine::Time::unscaledTime();
    });
    // The steps add up to three looks: at 0.1 s the fade in is under way, at 0.4 s the action has
    // run under full cover, and at 1.0 s the popup is gone. The finish time is compared with the
    // clock itself, so a frame stepped before Fade would shift it.
    StepSeconds(0.1);
    EXPECT_GT(flash->fadeImage->color.a, 0.f);
    EXPECT_LT(flash->fadeImage->color.a, 1.f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(alphaAtFinish, 1.f);
    EXPECT_NEAR(finishedAt, 0.3f, 0.05f) << "after the fade in and the hold";
    StepSeconds(0.6);
    EXPECT_FALSE(Open("FlashGUI_Qv"));
}

}  // namespace
