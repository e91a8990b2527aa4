/*
 * Presses a rewarded-video button against simulated ads and counts how often its reward event
 * fires. MakeButton builds the object, links the two components by hand and counts rewards through
 * a listener, so each test only has to arrange the ad service and press.
 */
#include "publisher/Ads/WatchButton.h"

#include <gtest/gtest.h>

#include "engine/services/AdMediation.h"
#include "support/PublisherTest.h"

namespace {

class WatchButtonTest : public testsupport::PublisherTest {
protected:
    publisher::WatchButton& MakeButton() {
        auto& go = engine::GameObject::Create("Watch");
        auto& button = go.AddComponent<engine::Button>();
        auto& watch = go.AddComponent<publisher::WatchButton>();
        watch.getButton = &button;
        watch.location = "unlock_slot";
        subscription = watch.OnGetReward.AddListener([this] { ++rewards; });
        StepFrame();
        return watch;
    }
    int rewards = 0;
    int subscription = 0;
};

TEST_F(WatchButtonTest, PaysOnlyForAVideoWatchedToTheEnd) {
    auto& ads = AddAdManager();
    // The app-open ad shown at start must have closed first, so that the button's video does not
    // meet another fullscreen ad.
    ASSERT_TRUE(StepUntil(
        [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); }, 20.0));
    auto& watch = MakeButton();
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    services().ads.rewardedWatchedToEnd = false;
    watch.getButton->Press();
    // The same seven seconds bring a reward further down, so zero here means refused and not
    // merely late.
    StepSeconds(7.0);
    EXPECT_EQ(rewards, 0);
    services().ads.rewardedWatchedToEnd = true;
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    watch.getButton->Press();
    StepSeconds(7.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ReadLines(engine::AdMediation::kFile, "show").back()["placement"], "unlock_slot");
}

TEST_F(WatchButtonTest, WithoutAnAdServiceSaysSoAndPaysNothing) {
    testsupport::LogCapture log;
    auto& watch = MakeButton();
    watch.getButton->Press();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
