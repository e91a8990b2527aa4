/*
 * Runs the ad manager against a simulated ad service and checks when ads may show and when callers
 * get their answer. Tests usually set the service's behaviour or the saved settings first, then
 * call Boot, which waits out initialisation, the opening ad and the first loads. From there they
 * request ads, step time and compare callbacks, load counts and the service's written log. The
 * recurring rule is timing: an answer tied to an ad arrives one frame after the ad's own callback,
 * while a refused rewarded request is answered inside the call. Remote settings are tested for
 * being applied, saved or turned down as a whole.
 */
#include "publisher/Ads/AdManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AdMediation.h"
#include "publisher/Ads/AdSavedSettings.h"
#include "support/PublisherTest.h"

namespace {

using engine::AdMediation;
using publisher::AdManager;

class AdManagerTest : public testsupport::PublisherTest {
protected:
    AdManager& Boot() {
        ads = &AddAdManager();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // function has to return a reference.
        EXPECT_TRUE(StepUntil([&] { return ads->IsAdsInitialized(); }, 3.0));
        // The first-open app-open ad comes and goes (or its window runs out) before the tests begin.
        EXPECT_TRUE(
            StepUntil([&] { return ads->firstShowAOACalled && !sdk().IsShowingFullscreenAd(); }, 20.0));
        StepSeconds(2.5);  // the first loads: rewarded, then interstitial a second later
        return *ads;
    }
    // Steps until the spacing and the app-open delay allow an interstitial.
    void WaitForSpacing() {
        // The limit of 120 s leaves ample room over the 60 s spacing.
        ASSERT_TRUE(StepUntil([&] { return ads->CanShowFull() && ads->IsInterReady(); }, 120.0));
    }

    static AdMediation& sdk() { return AdMediation::Get(); }
    // Null until Boot runs, and pointed at the new manager when Boot is called again after a
    // relaunch.
    AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, InterstitialRespectsItsSpacingAndAnswersAfterItCloses) {
    Boot();
    EXPECT_TRUE(ads->IsInterReady());
    EXPECT_FALSE(ads->CanShowFull()) << "within 60 s of set-up";
    int closed = 0;
    // Refused by the spacing, yet the callback still runs a frame later, so a caller that waits
    // for it before going on is not left hanging.
    ads->ShowFull("early", [&] { ++closed; });
    EXPECT_EQ(closed, 0) << "never inside the call";
    StepFrame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sdk().IsShowingFullscreenAd());

    WaitForSpacing();
    EXPECT_GE(engine::Time::unscaledTime(), 60.f);
    ads->ShowFull("close_shop", [&] { ++closed; });
    StepFrame();
    EXPECT_TRUE(sdk().IsShowingFullscreenAd());
    EXPECT_EQ(closed, 1) << "the callback waits for the close";
    ASSERT_TRUE(StepUntil([&] { return !sdk().IsShowingFullscreenAd(); }, 10.0));
    // The ad is gone in this frame, but the callback is still owed; it comes with the next step.
    EXPECT_EQ(closed, 1);
    StepFrame();
    EXPECT_EQ(closed, 2) << "one frame after the close";
    const float closedAt = engine::Time::unscaledTime();

    StepSeconds(2.0);  // the next interstitial has loaded, but the spacing restarted at the close
    EXPECT_TRUE(ads->IsInterReady());
    EXPECT_FALSE(ads->CanShowFull());
    WaitForSpacing();
    // The spacing runs from the close of the ad, not from the moment it was shown.
    EXPECT_NEAR(engine::Time::unscaledTime() - closedAt, 60.f, 0.1f);
    int interstitials = 0;
    // The log holds the displays of other formats as well, so only interstitial lines are counted;
    // each comparison adds 0 or 1.
    for (const auto& line : ReadLines(AdMediation::kFile, "displayed"))
        interstitials += line["format"] == "INTER";
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(publisher::AdSavedSettings::NumInterShowed(), 1);
}

struct RewardCase {
    const char* name;
    bool watched;
    // Whether the reward callback comes before the one that reports the ad hidden; the grant must
    // not depend on that order.
    bool rewardFirst;
    bool displayFails;
    bool expected;
};
class RewardedVideo : public AdManagerTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedVideo, GrantsOnlyWhenWatchedToTheEndOneFrameAfterTheAd) {
    const auto& c = GetParam();
    services().ads.rewardedWatchedToEnd = c.watched;
    services().ads.rewardBeforeHidden = c.rewardFirst;
    services().ads.displayFails = c.displayFails;
    Boot();
    ASSERT_TRUE(ads->IsRewardedReady());
    // A list rather than a single value, so a second answer to the same request would be seen.
    std::vector<bool> results;
    ads->ShowRewardedVideo("unlock_slot", [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(results.empty());
    // Step until the ad's own last callback, then check the result waits one more frame.
    ASSERT_TRUE(StepUntil(
        [&] {
            // No ad on screen is also true just after the request and when the display fails. A
            // second load of the unit shows that the manager has finished with the first ad and
            // moved on.
            return !sdk().IsShowingFullscreenAd() &&
                   sdk().LoadCount(AdMediation::Format::Rewarded, "rewarded-unit") > 1;
        },
        10.0));
    EXPECT_TRUE(results.empty()) << "the result comes a frame after the ad's callback";
    StepFrame();
    EXPECT_EQ(results, std::vector<bool>{c.expected});
    // Leaves time for a late second completion, since an ad reports both its reward and its
    // closing.
    StepSeconds(1.0);
    EXPECT_EQ(results.size(), 1u) << "only the first completion reaches the caller";
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedVideo,
                         testing::Values(RewardCase{"Watched", true, true, false, true},
                                         RewardCase{"RewardAfterClose", true, false, false, true},
                                         RewardCase{"Skipped", false, true, false, false},
                                         RewardCase{"DisplayFailed", true, true, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdManagerTest, RewardedWithoutAnAdAnswersFalseAtOnceAndNeverTakesTheAnswerOfTheVideoOnScreen) {
    // With nothing to fill requests no ad can load, so the rewarded request below finds none
    // ready.
    services().ads.fillRate = 0.0;
    Boot();
    std::vector<std::string> calls;
    auto sub = AdManager::OnCallShowAds.Subscribe([&](std::string type, std::string placement, bool ready) {
        calls.push_back(type + ":" + placement + ":" + (ready ? "1" : "0"));
    });
    std::optional<bool> result;
    ads->ShowRewardedVideo("skip", [&](bool ok) { result = ok; });
    // No frame has been stepped: a rewarded refusal comes within the call, unlike the refused
    // interstitial, which answers a frame later.
    EXPECT_EQ(result, false);
    EXPECT_EQ(calls, std::vector<std::string>{"rewarded:skip:0"});

    services().ads.fillRate = 1.0;
    // Long enough for a retry to bring in a rewarded ad now that requests are filled again.
    StepSeconds(1.5);
    std::vector<std::string> answered;
    ads->ShowRewardedVideo("first",
                           [&](bool ok) { answered.push_back(std::string("first:") + (ok ? "1" : "0")); });
    // Asked while the first video holds the only loaded ad. The refusal must go to this callback
    // and leave the first one waiting for its own result.
    ads->ShowRewardedVideo("second",
                           [&](bool ok) { answered.push_back(std::string("second:") + (ok ? "1" : "0")); });
    EXPECT_EQ(answered, std::vector<std::string>{"second:0"}) << "no ad for the second: refused at once";
    StepSeconds(8.0);
    EXPECT_EQ(answered, (std::vector<std::string>{"second:0", "first:1"})) << "the first keeps its reward";
}

// A tap right after a watched video asks for another while the first's reward is on its way to its
// caller (it arrives a frame after the ad's callback); neither request may take the other's answer.
TEST_F(AdManagerTest, ARewardOnItsWayIsPaidWhateverIsAskedAfterIt) {
    Boot();
    ASSERT_TRUE(ads->IsRewardedReady());
    std::vector<std::string> answered;
    // Builds a callback that adds its label and outcome to the list. The label is captured by
    // value because it is a parameter of the outer lambda and is gone once that returns.
    const auto answer = [&](const char* who) {
        return [&answered, who](bool ok) { answered.push_back(std::string(who) + ":" + (ok ? "1" : "0")); };
    };
    int asked = 0;
    // Asking from within the service's reward event hits the exact gap between the ad's callback
    // and the caller's answer.
    auto tap = sdk().Rewarded.OnAdReceivedRewardEvent.Subscribe(
        [&](const std::string&, const engine::AdReward&, const engine::AdInfo&) {
            // Only the first reward triggers the extra request; without the counter the third
            // video's reward would ask for yet another.
            if (asked++ == 0) ads->ShowRewardedVideo("teleport_to_base", answer("second"));
        });
    ads->ShowRewardedVideo("revive", answer("first"));
    ASSERT_TRUE(StepUntil([&] { return asked > 0; }, 10.0));
    // The second request has already been refused, while the first one's reward is still a frame
    // away.
    EXPECT_EQ(answered, std::vector<std::string>{"second:0"}) << "the next video is still loading";
    StepFrame();
    EXPECT_EQ(answered, (std::vector<std::string>{"second:0", "first:1"}));

    // Once the next video has loaded, a new request plays it and is paid in its turn.
    ASSERT_TRUE(StepUntil([&] { return ads->IsRewardedReady(); }, 10.0));
    ads->ShowRewardedVideo("third", answer("third"));
    ASSERT_TRUE(StepUntil([&] { return answered.size() == 3; }, 10.0));
    EXPECT_EQ(answered.back(), "third:1");
}

TEST_F(AdManagerTest, CheatingGrantsAtOnceAndShowsNoInterstitial) {
    services().ads.isCheating = true;
    Boot();
    int calls = 0;
    auto sub = AdManager::OnCallShowAds.Subscribe([&](std::string, std::string, bool) { ++calls; });
    std::optional<bool> granted;
    ads->ShowRewardedVideo("x", [&](bool ok) { granted = ok; });
    EXPECT_EQ(granted, true);
    EXPECT_EQ(calls, 1);
    // Goes past the 60 s spacing, so the missing interstitial is due to cheating and not to being
    // early.
    StepSeconds(70.0);
    int closed = 0;
    ads->ShowFull("y", [&] { ++closed; });
    EXPECT_EQ(calls, 1) << "no interstitial request is announced";
    StepFrame();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sdk().IsShowingFullscreenAd());
}

TEST_F(AdManagerTest, InterstitialLoadRetriesBackOffOnScaledTime) {
    services().ads.fillRate = 0.0;
    // With no latency a failed load returns at once, so the gaps between logged loads are the
    // retry waits alone.
    services().ads.loadLatency = 0.0;
    Boot();
    // The eight expected waits add up to 254 s, so nine loads fit in here, and the next, 64 s
    // after the ninth, is still pending when time stops.
    StepSeconds(260.0);
    // The game pauses: the next wait stands still.
    engine::Time::SetTimeScale(0.f);
    // Longer than the 64 s wait in progress, so a retry timed on unscaled time would add a tenth
    // load and fail the size check.
    StepSeconds(200.0);
    std::vector<double> times;
    for (const auto& line : ReadLines(AdMediation::kFile, "load"))
        if (line["format"] == "INTER") times.push_back(line["time"].get<double>());
    // The wait doubles from 2 s and stays at 64 s from the sixth retry on.
    const std::vector<double> waits{2, 4, 8, 16, 32, 64, 64, 64};
    ASSERT_EQ(times.size(), waits.size() + 1);
    for (size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(times[i + 1] - times[i], waits[i], 0.05) << "wait " << i;
}

TEST_F(AdManagerTest, RemoteAdSettingsAreTakenSavedOrIgnoredWhenUnreadable) {
    services().backend.remoteValues = {
        {"test_android", "{\"TimeBetweenShowFull\": 30,\r\n \"MaxClickBanner\": 2}"}};
    auto& remote = AddRemoteConfig();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return remote.IsFetchedDatas(); }));
    EXPECT_TRUE(ads->SettingComplete());
    EXPECT_EQ(ads->RemoteSettings.TimeBetweenShowFull, 30);
    EXPECT_EQ(ads->RemoteSettings.MaxClickBanner, 2);
    EXPECT_EQ(ads->RemoteSettings.TimeDelayInterAfterAOA, 20) << "absent fields keep their value";
    // The ordered parser keeps the fields as they were written; the plain one sorts its keys, and
    // the check on the first field would say nothing about the written order.
    const auto saved = nlohmann::ordered_json::parse(engine::PlayerPrefs::GetString("Settings"));
    EXPECT_EQ(saved.size(), 12u) << "written with all fields";
    EXPECT_EQ(saved.begin().key(), "IsShowBanner");

    Relaunch();
    services().backend.remoteValues = {{"test_android", "{not json"}};
    // Opened after the relaunch, so the single error expected below belongs to the second run.
    testsupport::LogCapture log;
    auto& remote2 = AddRemoteConfig();
    int laterHandler = 0;
    auto sub = publisher::RemoteConfigManager::OnFetchComplete.Subscribe([&] { ++laterHandler; });
    Boot();
    EXPECT_EQ(ads->RemoteSettings.TimeBetweenShowFull, 30) << "the saved record is in force from set-up";
    ASSERT_TRUE(StepUntil([&] { return remote2.IsFetchedDatas(); }));
    EXPECT_EQ(laterHandler, 1) << "the other fetch-complete handlers still run";
    EXPECT_EQ(ads->RemoteSettings.TimeBetweenShowFull, 30);
    // True even after an unreadable record, so code that waits for the settings step can still go
    // on.
    EXPECT_TRUE(ads->SettingComplete());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString("Settings"))["TimeBetweenShowFull"], 30);
}

struct BadRemoteRecord {
    std::string text;
    // Text the one logged error must contain, so the log tells which field or limit caused the
    // refusal.
    std::string mentions;
    // GoogleTest prints parameters through this. The text is cut to 60 characters because one
    // record is over 200,000 long.
    friend void PrintTo(const BadRemoteRecord& c, std::ostream* os) { *os << c.text.substr(0, 60); }
};
class RemoteAdSettingsRefused : public AdManagerTest, public testing::WithParamInterface<BadRemoteRecord> {};

TEST_P(RemoteAdSettingsRefused, KeepTheRulesInForceAndTheSavedRecord) {
    // Holds three of the twelve fields, so writing the settings out again, even with equal values,
    // would change the text compared below.
    const std::string saved = R"({"TimeBetweenShowFull":30,"MaxClickBanner":2,"MaxTimeLoadAOAInStart":9.0})";
    engine::PlayerPrefs::SetString("Settings", saved);
    services().backend.remoteValues = {{"test_android", GetParam().text}};
    auto& remote = AddRemoteConfig();
    testsupport::LogCapture log;
    Boot();
    ASSERT_TRUE(StepUntil([&] { return remote.IsFetchedDatas(); }));
    EXPECT_TRUE(ads->SettingComplete());
    EXPECT_EQ(ads->RemoteSettings.TimeBetweenShowFull, 30);
    // Two of the records carry a valid MaxClickBanner of 1 beside the faulty part. Finding 2 here
    // shows that a record is refused whole and not applied up to the bad field.
    EXPECT_EQ(ads->RemoteSettings.MaxClickBanner, 2);
    EXPECT_FLOAT_EQ(ads->RemoteSettings.MaxTimeLoadAOAInStart, 9.f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Settings"), saved);
    // Must be fatal, since the next line reads the first entry.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(GetParam().mentions), std::string::npos) << log.Errors()[0];
}

// The numbers lie just outside or far beyond their type: 3000000000 exceeds the 32-bit maximum of
// 2147483647, -2147483649 is one below the minimum, 1e39 is over a float's 3.4e38 and 1e400 over a
// double's 1.8e308. The last record nests 100,000 arrays in an unknown field, so depth alone must
// get it refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteAdSettingsRefused,
    testing::Values(BadRemoteRecord{R"({"MaxClickBanner": 1, "TimeBetweenShowFull": 1e300})",
                                    "TimeBetweenShowFull"},
                    BadRemoteRecord{R"({"MaxClickBanner": 3000000000})", "MaxClickBanner"},
                    BadRemoteRecord{R"({"MaxClickBanner": -2147483649})", "MaxClickBanner"},
                    BadRemoteRecord{R"({"MaxTimeLoadAOAInStart": 1e39})", "MaxTimeLoadAOAInStart"},
                    BadRemoteRecord{R"({"MaxClickBanner": 1e400})", "range of a double"},
                    BadRemoteRecord{R"({"MaxClickBanner": 1, "x": )" + std::string(100000, '[') +
                                        std::string(100000, ']') + "}",
                                    "nested deeper"}));

TEST_F(AdManagerTest, ClickCapOfZeroStopsInterstitialsForTheRun) {
    publisher::AdsRemoteSetting capped;
    capped.MaxClickFull = 0;
    // Saved before Boot, because the stored record is in force from set-up.
    engine::PlayerPrefs::SetString("Settings", capped.ToJson().dump());
    Boot();
    StepSeconds(70.0);
    EXPECT_FALSE(ads->IsInterReady());
    // The cap stops the loading itself, not just the showing, and 70 s is past the spacing, so
    // that cannot be the reason.
    EXPECT_EQ(sdk().LoadCount(AdMediation::Format::Interstitial, "inter-unit"), 0);
}

TEST_F(AdManagerTest, ShownCountersStopAtThree) {
    services().ads.adDuration = 0.5;
    Boot();
    for (int i = 0; i < 5; ++i) {
        std::optional<bool> result;
        ASSERT_TRUE(StepUntil([&] { return ads->IsRewardedReady(); }));
        ads->ShowRewardedVideo("r", [&](bool ok) { result = ok; });
        // Waits for the answer before the round ends, because the callback writes to a variable
        // that lives only for this round.
        ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    }
    // Five videos are watched and answered, but the saved counter stays at its ceiling of three.
    EXPECT_EQ(publisher::AdSavedSettings::NumRewardShowed(), 3);
}

TEST_F(AdManagerTest, TheSdkKeyIsNeverLogged) {
    // Opened before Boot so that the messages of the set-up, where the key is used, are captured.
    testsupport::LogCapture log;
    Boot();
    EXPECT_EQ(log.Count(services().ads.sdkKey), 0);
    // Shows that the manager does hold the key; together with the captured InitAds line below, it
    // keeps the zero count from passing merely because nothing was configured or logged.
    EXPECT_EQ(ads->Configs().Applovin.SdkKey, services().ads.sdkKey);
    EXPECT_TRUE(log.Contains("[Ad Manager] InitAds"));
}

}  // namespace
