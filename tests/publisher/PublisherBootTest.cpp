// The publisher layer booted against the simulated SDKs, as the boot scene holds it.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/ApiRemoteData.h"
#include "publisher/Analytics/FirebaseLogger.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "publisher/Attribution/AdjustLogger.h"
#include "support/PublisherTest.h"

namespace {

using namespace publisher;

// Boots all publisher components on one object, as a scene would, and records what the
// configuration event shows at the moment it is raised. A test may call Boot again after Relaunch
// to play a second run on the values cached by the first.
class PublisherBootTest : public testsupport::PublisherTest {
protected:
    void Boot() {
        // The counter is static, so a second boot in the same test and boots in later tests each
        // register a new scene name.
        const std::string scene = "PublisherBoot" + std::to_string(++sceneCounter);
        RegisterScene(scene, [] {
            auto& go = engine::GameObject::Create("Publisher");
            auto& remote = go.AddComponent<RemoteConfigManager>();
            go.AddComponent<AdManager>();
            go.AddComponent<FirebaseLogger>();
            go.AddComponent<AdjustLogger>();
            go.AddComponent<ApiRemoteData>().remoteManager = &remote;  // set before its set-up runs
        });
        fetchCompletes = 0;
        // Subscribed before the scene boots, so that an early event is not missed.
        fetchSub = RemoteConfigManager::OnFetchComplete.Subscribe([this] {
            ++fetchCompletes;
            // Copied inside the handler: reading the member later could not show whether it was
            // written before or after the event.
            valueAtFetch = ApiRemoteData::Ins()->NotifySettings;
        });
        runtime().Boot(scene);
    }

    static inline int sceneCounter = 0;
    int fetchCompletes = 0;
    std::string valueAtFetch;
    engine::Subscription fetchSub;
};

TEST_F(PublisherBootTest, DefaultsThenCachedValuesThenFetchedValuesRaisedOnce) {
    services().backend.remoteValues = {{"use_rate", "true"}, {"notifycation_settings", "run one"}};
    Boot();
    // First run: code defaults (the text member reads empty) until the fetch is applied.
    EXPECT_FALSE(ApiRemoteData::Ins()->UseRate);
    EXPECT_EQ(ApiRemoteData::Ins()->NotifySettings, "");
    ASSERT_TRUE(StepUntil([] { return RemoteConfigManager::Ins()->IsFetchedDatas(); }));
    EXPECT_TRUE(ApiRemoteData::Ins()->UseRate);
    EXPECT_EQ(valueAtFetch, "run one") << "members are written before the event";
    StepSeconds(3.0);
    // The extra three seconds would reveal a second fetch. One is expected although both the bind
    // and the manager's start can begin the chain.
    EXPECT_EQ(fetchCompletes, 1);

    // Second run: the cached values are in force from the start, then the new fetch replaces them.
    Relaunch();
    services().backend.remoteValues = {{"use_rate", "false"}, {"notifycation_settings", "run two"}};
    // Two seconds of latency leave a gap in which the check after one second can see the cached
    // text still in force.
    services().backend.fetchLatency = 2.0;
    Boot();
    EXPECT_TRUE(ApiRemoteData::Ins()->UseRate);
    EXPECT_EQ(ApiRemoteData::Ins()->NotifySettings, "run one");
    StepSeconds(1.0);
    EXPECT_EQ(ApiRemoteData::Ins()->NotifySettings, "run one");
    ASSERT_TRUE(StepUntil([] { return RemoteConfigManager::Ins()->IsFetchedDatas(); }));
    EXPECT_FALSE(ApiRemoteData::Ins()->UseRate);
    EXPECT_EQ(ApiRemoteData::Ins()->NotifySettings, "run two");
    StepSeconds(3.0);
    // Boot set the counter back to zero, so this is one event for the second run and not a total.
    EXPECT_EQ(fetchCompletes, 1);
}

TEST_F(PublisherBootTest, AdsPacedRewardedGrantedOnlyWhenWatchedEventsWrittenInOrder) {
    // Must outlast the opening app-open ad, so that "Level Start" is logged while events are still
    // held.
    services().backend.fetchLatency = 10.0;
    services().ads.rewardedWatchedToEnd = false;
    Boot();
    auto& ads = *AdManager::Ins();
    auto& logger = *FirebaseLogger::Ins();
    // The first-open app-open ad is shown and closed first.
    ASSERT_TRUE(StepUntil([&] { return ads.IsAOAShowed(); }));
    logger.LogEvent("Level Start", FirebaseLogger::Parameter{"mode", "LvMode"});
    StepFrame();
    EXPECT_TRUE(engine::Analytics::Get().SentEvents().empty()) << "held until the configuration is applied";
    // A skipped rewarded video grants nothing.
    std::optional<bool> granted;
    // The optional has three states: empty until the callback runs, false for a skipped video and
    // true for a watched one.
    ads.ShowRewardedVideo("get_missed_character", [&](bool ok) { granted = ok; });
    ASSERT_TRUE(StepUntil([&] { return granted.has_value(); }));
    EXPECT_FALSE(*granted);

    // Watched to the end: granted.
    services().ads.rewardedWatchedToEnd = true;
    // Without this the old false would satisfy the wait below before the second video had
    // finished.
    granted.reset();
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    ads.ShowRewardedVideo("unlock_slot", [&](bool ok) { granted = ok; });
    ASSERT_TRUE(StepUntil([&] { return granted.has_value(); }));
    EXPECT_TRUE(*granted);

    // The interstitial waits for its spacing: the rewarded close restarted it.
    const float rewardedClosed = engine::Time::unscaledTime();
    int interstitials = 0;
    auto sub = AdManager::OnInterShowed.Subscribe([&] { ++interstitials; });
    bool closed = false;
    // ShowFull calls back even when the spacing rule keeps the ad from showing, so the loop asks
    // again about once a second until one is displayed. The 120 s limit makes a missing
    // interstitial fail the check below instead of looping forever.
    while (interstitials == 0 && engine::Time::unscaledTime() < rewardedClosed + 120.f) {
        closed = false;
        ads.ShowFull("close_get_skin", [&] { closed = true; });
        ASSERT_TRUE(StepUntil([&] { return closed; }, 30.0));
        StepSeconds(1.0);
    }
    EXPECT_EQ(interstitials, 1);
    // The spacing counts from the close of the rewarded video, so no interstitial may come within
    // 60 s of it.
    EXPECT_GE(engine::Time::unscaledTime() - rewardedClosed, 60.f);

    // Every event, held or not, reached the events file in the order asked.
    StepFrames(2);
    std::vector<std::string> names;
    for (const auto& line : ReadLines(engine::Analytics::kFile, "event")) names.push_back(line["name"]);
    const std::vector<std::string> expected{
        "login",         "player_login", "show_aoa_ads",      "show_aoa_ads_success",
        "ad_impression", "level_start",  "show_rewarded_ads", "show_rewarded_ads_success",
        "ad_impression"};
    // Only the first nine names are compared. The second rewarded video and the interstitial add
    // more behind them, and those are checked by count.
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + expected.size()), expected);
    const auto count = [&](const std::string& n) { return std::count(names.begin(), names.end(), n); };
    // One for each call, whether or not the reward was granted.
    EXPECT_EQ(count("show_rewarded_ads"), 2);
    EXPECT_EQ(count("show_interstitial_ads_success"), 1);
    // The app-open ad, two rewarded videos and one interstitial: 1 + 2 + 1 = 4. The skipped video
    // counts as an impression too.
    EXPECT_EQ(count("ad_impression"), 4);
}

}  // namespace
