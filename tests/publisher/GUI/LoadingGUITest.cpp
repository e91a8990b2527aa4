/*
 * Times the loading screen's fill bar and its closing against the app-open ad, the remote
 * configuration and a test supplied by the opener. Without an early end the bar runs for the ad
 * window plus one second; once the awaited ad has closed, the rest fills within a second. The
 * constructor registers the prefab that the GUI controller opens, and OpenLoading records the
 * closing time on the unscaled clock.
 */
#include "publisher/GUI/LoadingGUI.h"

#include <gtest/gtest.h>

#include "content/Builders/ScreenTemplate.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/PublisherTest.h"

namespace {

using publisher::LoadingGUI;

class LoadingGUITest : public testsupport::PublisherTest {
protected:
    LoadingGUITest() {
        engine::Prefab::Register("GUI/LoadingGUI", [](engine::GameObject& root) {
            auto& screen = content::ScreenTemplate::Build<LoadingGUI>(root, false);
            auto& bar = engine::GameObject::Create("Bar");
            bar.transform().SetParent(root.transform(), false);
            screen.loadImage = &bar.AddComponent<engine::Image>();
        });
    }
    LoadingGUI& OpenLoading() {
        LoadingGUI* screen = HjExtension::GUI::GUIController::Ins().Open<LoadingGUI>();
        EXPECT_NE(screen, nullptr);
        screen->OnClose([this] { closedAt = engine::Time::unscaledTime(); });
        return *screen;
    }
    float fill(LoadingGUI& s) const { return s.loadImage->fillAmount(); }
    // Negative means not closed yet, since the unscaled clock does not go below zero.
    float closedAt = -1.f;
};

TEST_F(LoadingGUITest, EndsOneSecondAfterTheAppOpenAdClosesAndWaitsForTheWorld) {
    auto& ads = AddAdManager();
    auto& screen = OpenLoading();
    bool worldReady = false;
    screen.SetWait([&] { return worldReady; });
    EXPECT_FLOAT_EQ(fill(screen), 0.f);
    ASSERT_TRUE(StepUntil([&] { return ads.IsAOAShowed(); }, 10.0));  // the first-open ad: about 1.5 s + 5 s
    const float phaseEnd = engine::Time::unscaledTime();
    const float level = fill(screen);
    // If the ad closes at about 6.5 s, the bar stands near 6.5 / 14 = 0.46. The clock's reading
    // serves as elapsed time because the screen opened at the very start.
    EXPECT_NEAR(level, phaseEnd / 14.f, 0.01f) << "the long fill runs over 13 + 1 s";
    StepSeconds(0.5);
    // Half of the remaining 0.54 is about 0.27, well above the 0.1 asked for; the slow fill would
    // add only about 0.04.
    EXPECT_GT(fill(screen), level + 0.1f) << "the rest fills within one second";
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(fill(screen), 1.f);
    EXPECT_TRUE(screen.loadEnded);
    EXPECT_LT(closedAt, 0.f) << "waits for the opener's test";
    EXPECT_FALSE(ads.isBannerActive);
    worldReady = true;
    StepFrames(2);
    EXPECT_GT(closedAt, 0.f);
    EXPECT_TRUE(ads.isBannerActive);
    EXPECT_FALSE(screen.gameObject().activeSelf());
}

TEST_F(LoadingGUITest, WithoutAnAppOpenAdRunsItsFullDurationOnTheUnscaledClock) {
    services().ads.fillRate = 0.0;
    publisher::AdsRemoteSetting shortWindow;
    shortWindow.MaxTimeLoadAOAInStart = 2.f;
    // Cached settings have to be in place before the ad manager is created for the short window to
    // take effect.
    engine::PlayerPrefs::SetString("Settings", shortWindow.ToJson().dump());
    AddAdManager();
    engine::Time::SetTimeScale(0.f);  // a paused boot still loads
    auto& screen = OpenLoading();
    StepSeconds(2.9);
    EXPECT_LT(closedAt, 0.f);
    // 2.9 s of 3 s is about 0.97.
    EXPECT_GT(fill(screen), 0.9f);
    StepSeconds(0.2);
    EXPECT_NEAR(closedAt, 3.f, 0.05f) << "2 s window + 1 s, no test set: closes when full";
}

TEST_F(LoadingGUITest, WaitingForTheConfigurationToo) {
    // Longer than the 14 s the screen can last, so the configuration cannot arrive first.
    services().backend.fetchLatency = 30.0;
    AddRemoteConfig();
    auto& ads = AddAdManager();
    auto& screen = OpenLoading();
    screen.waitFirebase = true;
    ASSERT_TRUE(StepUntil([&] { return ads.IsAOAShowed(); }, 10.0));
    StepSeconds(2.0);
    EXPECT_FALSE(screen.CheckEnd());
    EXPECT_LT(closedAt, 0.f);
    // About 6.5 + 2 + 7 = 15.5 s in total, past the full duration.
    StepSeconds(7.0);
    EXPECT_NEAR(closedAt, 14.f, 0.05f) << "the configuration never came in time: the full duration";
}

}  // namespace
