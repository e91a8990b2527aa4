/*
 * Exercises the ad service, with latency, fill rate, failures and reward order chosen through
 * services().ads. A typical test initialises the SDK, subscribes to one format, loads an ad, steps
 * time until the load is due and shows it. Events are collected as short strings in arrival order,
 * so a single comparison checks both which came and in what order. Banners take a separate path,
 * through creation, visibility and refresh.
 */
#include "engine/services/AdMediation.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/ServicesTest.h"

namespace {

using engine::AdErrorCode;
using engine::AdInfo;
using engine::AdMediation;

// Records every callback of one fullscreen format as a line "callback:placement".
class AdMediationTest : public testsupport::ServicesTest {
protected:
    // The key has to be set first, as the SDK refuses to start without one. Initialisation
    // completes during a later step, so this waits up to 2 s for it.
    void Initialize() {
        ads().SetSdkKey(services().ads.sdkKey);
        ads().InitializeSdk();
        ASSERT_TRUE(StepUntil([&] { return ads().IsInitialized(); }, 2.0));
    }
    void Listen(AdMediation::FullscreenCallbacks& c) {
        const auto add = [this](std::string what) {
            // The name is captured by value, because the outer lambda's parameter is gone by the
            // time an event fires.
            return [this, what](const std::string&, const AdInfo& info) {
                calls.push_back(what + ":" + info.placement);
            };
        };
        subs.push_back(c.OnAdLoadedEvent.Subscribe(add("loaded")));
        subs.push_back(c.OnAdDisplayedEvent.Subscribe(add("displayed")));
        subs.push_back(c.OnAdHiddenEvent.Subscribe(add("hidden")));
        subs.push_back(c.OnAdRevenuePaidEvent.Subscribe(add("revenue")));
        subs.push_back(c.OnAdClickedEvent.Subscribe(add("clicked")));
        // The failure events get their own handlers, as they record the error code instead of the
        // placement.
        subs.push_back(c.OnAdLoadFailedEvent.Subscribe([this](const std::string&, const engine::AdError& e) {
            calls.push_back("load_failed:" + std::string(engine::ToString(e.code)));
        }));
        subs.push_back(c.OnAdDisplayFailedEvent.Subscribe(
            [this](const std::string&, const engine::AdError& e, const AdInfo&) {
                calls.push_back("display_failed:" + std::string(engine::ToString(e.code)));
            }));
        subs.push_back(c.OnAdReceivedRewardEvent.Subscribe(
            [this](const std::string&, const engine::AdReward&, const AdInfo& info) {
                calls.push_back("reward:" + info.placement);
            }));
    }
    static AdMediation& ads() { return AdMediation::Get(); }

    std::vector<std::string> calls;
    // Kept as a member so the subscriptions last for the whole test. Declared after calls, they
    // are destroyed before the vector their handlers write to.
    std::vector<engine::Subscription> subs;
};

TEST_F(AdMediationTest, WithoutAKeyTheSdkRefusesToInitialise) {
    services().ads.sdkKey.clear();
    testsupport::LogCapture log;
    ads().InitializeSdk();
    // As long as Initialize is willing to wait, so a slow start cannot pass for a refusal.
    StepSeconds(2.0);
    EXPECT_FALSE(ads().IsInitialized());
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AdMediationTest, InitialisationReportsCountryLaterAndNeverWritesTheKey) {
    services().ads.countryCode = "VN";
    std::string country;
    // Subscribed before Initialize, because the event fires while that call is waiting.
    auto sub = ads().OnSdkInitializedEvent.Subscribe(
        [&](const engine::AdSdkConfiguration& c) { country = c.countryCode; });
    testsupport::LogCapture log;
    Initialize();
    EXPECT_EQ(country, "VN");
    // The key may appear neither in the log nor in any line of the recorded event file.
    EXPECT_EQ(log.Count(services().ads.sdkKey), 0);
    for (const auto& line : ReadLines(AdMediation::kFile))
        EXPECT_EQ(line.dump().find(services().ads.sdkKey), std::string::npos);
}

TEST_F(AdMediationTest, InterstitialLoadsShowsOnceAndHidesAfterItsDuration) {
    services().ads.loadLatency = 1.0;
    services().ads.adDuration = 3.0;
    Initialize();
    Listen(ads().Interstitial);
    ads().LoadInterstitial("inter");
    // With a latency of 1.0 s the ad is not ready at 0.9 s and is ready at 1.1 s.
    StepSeconds(0.9);
    EXPECT_FALSE(ads().IsInterstitialReady("inter"));
    StepSeconds(0.2);
    ASSERT_TRUE(ads().IsInterstitialReady("inter"));
    ads().ShowInterstitial("inter", "close_shop");
    // Showing uses the ad up at once, not when it is hidden, so another show needs another load.
    EXPECT_FALSE(ads().IsInterstitialReady("inter")) << "an ad is shown once";
    StepFrame();
    // The placement is given only when the ad is shown, so the loaded line ends with an empty one.
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded:", "displayed:close_shop", "revenue:close_shop"}));
    // The ad runs on the unscaled clock: a paused game does not hold it up.
    engine::Time::SetTimeScale(0.f);
    // Just past the 3 s duration. With the time scale at 0, a scaled clock would never get there.
    StepSeconds(3.1);
    EXPECT_EQ(calls.back(), "hidden:close_shop");
    EXPECT_FALSE(ads().IsShowingFullscreenAd());
    EXPECT_EQ(ReadLines(AdMediation::kFile, "displayed").at(0)["placement"], "close_shop");
}

TEST_F(AdMediationTest, FailuresComeBackThroughTheirCallbacks) {
    Initialize();
    Listen(ads().Interstitial);
    // Nothing was loaded, and the refusal still arrives as a callback.
    ads().ShowInterstitial("inter", "p");
    StepFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"display_failed:FullscreenAdNotReady"});

    calls.clear();
    // A fill rate of 0 makes the load fail with NoFill.
    services().ads.fillRate = 0.0;
    ads().LoadInterstitial("inter");
    StepSeconds(1.1);
    EXPECT_EQ(calls, std::vector<std::string>{"load_failed:NoFill"});

    calls.clear();
    services().ads.fillRate = 1.0;
    // Now the load succeeds and only the display fails, so neither a displayed nor a revenue line
    // may follow.
    services().ads.displayFails = true;
    ads().LoadInterstitial("inter");
    StepSeconds(1.1);
    ads().ShowInterstitial("inter", "p");
    StepFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded:", "display_failed:AdDisplayFailed"}));
}

struct RewardCase {
    bool watched;
    // Matters only when the ad was watched to its end; otherwise there is no reward to place.
    bool rewardFirst;
    std::vector<std::string> ending;
};
class RewardedEnding : public AdMediationTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedEnding, RewardOnlyWhenWatchedInTheSetOrder) {
    services().ads.rewardedWatchedToEnd = GetParam().watched;
    services().ads.rewardBeforeHidden = GetParam().rewardFirst;
    Initialize();
    ads().LoadRewardedAd("rv");
    StepSeconds(1.1);
    // Subscribed after the load, so calls starts with displayed and revenue. Listening earlier
    // would add a loaded line and shift the two entries skipped below.
    Listen(ads().Rewarded);
    ads().ShowRewardedAd("rv", "unlock_slot");
    StepSeconds(services().ads.adDuration + 0.1);
    const std::vector<std::string> ending(calls.begin() + 2, calls.end());  // after displayed, revenue
    EXPECT_EQ(ending, GetParam().ending);
}

// A watched ad gives the reward before or after hidden, as set. The last case asks for the reward
// first but was not watched, so only hidden comes.
INSTANTIATE_TEST_SUITE_P(Cases, RewardedEnding,
                         testing::Values(RewardCase{true, true, {"reward:unlock_slot", "hidden:unlock_slot"}},
                                         RewardCase{
                                             true, false, {"hidden:unlock_slot", "reward:unlock_slot"}},
                                         RewardCase{false, true, {"hidden:unlock_slot"}}));

TEST_F(AdMediationTest, ScriptedClickReachesTheShowingAdOnce) {
    Initialize();
    ads().LoadAppOpenAd("aoa");
    StepSeconds(1.1);
    Listen(ads().AppOpen);
    ads().ShowAppOpenAd("aoa", "first_open");
    StepFrame();
    EXPECT_TRUE(ads().ClickShowingAd());
    // The second click on the same ad is refused and raises no event, which the count of 1
    // confirms.
    EXPECT_FALSE(ads().ClickShowingAd());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "clicked:first_open"), 1);
}

TEST_F(AdMediationTest, BannerShownBeforeCreationAppearsOnceLoaded) {
    Initialize();
    int revenue = 0;
    auto sub =
        ads().Banner.OnAdRevenuePaidEvent.Subscribe([&](const std::string&, const AdInfo&) { ++revenue; });
    // The banner does not exist yet, so the wish to show it, its width and its colour must all be
    // remembered until it is created.
    ads().ShowBanner("banner");
    ads().SetBannerWidth("banner", 350.f);
    ads().SetBannerBackgroundColor("banner", engine::Color(1.f, 1.f, 1.f, 0.f));
    EXPECT_FALSE(ads().BannerState("banner").visible());
    ads().CreateBanner("banner", engine::AdViewPosition::BottomCenter);
    // Creating the banner starts its load, and it becomes visible only once that has finished.
    StepSeconds(1.1);
    const auto state = ads().BannerState("banner");
    EXPECT_TRUE(state.visible());
    EXPECT_FLOAT_EQ(state.width, 350.f);
    EXPECT_FLOAT_EQ(state.backgroundColor.a, 0.f);
    // The first load pays revenue once; no refresh has come due yet.
    EXPECT_EQ(revenue, 1);
    ads().HideBanner("banner");
    EXPECT_FALSE(ads().BannerState("banner").visible());
    EXPECT_FALSE(ads().ClickAdView(AdMediation::Format::Banner, "banner"))
        << "a hidden banner can't be tapped";
    // Two refresh periods pass while the banner is hidden, so the count of 1 is still the load
    // from its creation.
    StepSeconds(AdMediation::kAdViewRefreshSeconds * 2);
    EXPECT_EQ(ads().LoadCount(AdMediation::Format::Banner, "banner"), 1)
        << "a hidden banner does not refresh";
}

}  // namespace
