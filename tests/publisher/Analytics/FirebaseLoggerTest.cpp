/*
 * Checks how analytics events are named, held back and finally sent. Events logged before the
 * remote configuration is settled wait in the logger; once a fetch has succeeded or failed they go
 * out in the order of the calls, and with an unavailable backend they stay held. The tests change
 * the simulated backend, step time and then read the analytics service's sent list and its events
 * file. Ad events reach the logger through the static events of AdManager, so no ad manager is
 * needed.
 */
#include "publisher/Analytics/FirebaseLogger.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "publisher/Analytics/FirebaseAnaliticsExtension.h"
#include "support/PublisherTest.h"

namespace {

using publisher::FirebaseAnaliticsExtension;
using publisher::FirebaseLogger;

struct NameCase {
    const char* in;
    const char* out;
};
class EventNames : public testing::TestWithParam<NameCase> {};

TEST_P(EventNames, RunsBecomeOneUnderscoreThenLowerCase) {
    EXPECT_EQ(FirebaseAnaliticsExtension::ToFireBaseEvent(GetParam().in), GetParam().out);
}

// Each run of characters other than letters, digits and underscores, together with any underscores
// beside it, gives one underscore. In "a  --  B" six characters become one, giving "a_b"; the two
// bytes of the accented letter and the space after it also form one run, giving "caf_42". Runs at
// the ends are kept, not trimmed.
INSTANTIATE_TEST_SUITE_P(Cases, EventNames,
                         testing::Values(NameCase{"Show Ads-Success!", "show_ads_success_"},
                                         NameCase{"rate_app", "rate_app"}, NameCase{"a  --  B", "a_b"},
                                         NameCase{"__x__", "_x_"}, NameCase{"Caf\xC3\xA9 42", "caf_42"},
                                         NameCase{"", ""}));

class FirebaseLoggerTest : public testsupport::PublisherTest {
protected:
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& e : engine::Analytics::Get().SentEvents()) names.push_back(e.name);
        return names;
    }
    // Reads text parameters only: std::get throws when the named parameter holds a number. The
    // "<missing>" result keeps an absent parameter apart from one that is present but empty.
    static std::string Param(const engine::Analytics::SentEvent& e, const std::string& name) {
        for (const auto& p : e.parameters)
            if (p.name == name) return std::get<std::string>(p.value);
        return "<missing>";
    }
};

TEST_F(FirebaseLoggerTest, HoldsEventsUntilTheConfigurationIsAppliedThenSendsInOrder) {
    // The fetch starts after the first second, so two more seconds still leave it pending when the
    // held events are counted.
    services().backend.fetchLatency = 3.0;
    auto& logger = AddLogger();
    std::string mode = "LvMode";
    StepSeconds(1.0);
    logger.LogEvent("Click Play", FirebaseLogger::Parameter{"mode", mode});
    mode = "JvMode";  // the parameters are those of the call
    logger.LogEvent("second");
    auto& remote = AddRemoteConfig();
    StepSeconds(2.0);
    EXPECT_TRUE(engine::Analytics::Get().SentEvents().empty());
    // Two of the three are logged by the test and one by the logger itself. Four events come out
    // later because "login" is not counted here.
    EXPECT_EQ(logger.HeldEventCount(), 3u);
    ASSERT_TRUE(StepUntil([&] { return remote.IsFetchedDatas(); }));
    // The held events may leave only on the frame after the fetched flag is seen.
    StepFrame();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"login", "player_login", "click_play", "second"}));
    EXPECT_EQ(Param(engine::Analytics::Get().SentEvents()[2], "mode"), "LvMode");
    EXPECT_EQ(engine::Analytics::Get().UserProperties().at("sign_up_method"), "Google");
    EXPECT_DOUBLE_EQ(engine::Analytics::Get().SessionTimeout(), 1800.0);

    const auto lines = ReadLines(engine::Analytics::kFile, "event");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["name"], "click_play");
    EXPECT_EQ(lines[3]["name"], "second");
}

TEST_F(FirebaseLoggerTest, FailedFetchStillReleasesTheEvents) {
    services().backend.fetchFails = true;
    auto& logger = AddLogger();
    AddRemoteConfig();
    logger.LogEvent("after_failure");
    StepSeconds(2.0);
    const auto names = SentNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "after_failure"), names.end());
}

TEST_F(FirebaseLoggerTest, UnavailableBackendHoldsEverythingForTheRun) {
    services().backend.dependencyStatus = "unavailable_other";
    auto& logger = AddLogger();
    AddRemoteConfig();
    logger.LogEvent("never");
    StepSeconds(5.0);
    EXPECT_TRUE(engine::Analytics::Get().SentEvents().empty());
    EXPECT_FALSE(logger.IsAnalyticsInitialized());
    // The logger's own event and "never".
    EXPECT_EQ(logger.HeldEventCount(), 2u);
}

TEST_F(FirebaseLoggerTest, EngagementMarksOnePerFrameAlsoWhilePaused) {
    AddRemoteConfig();
    auto& logger = AddLogger();
    engine::Time::SetTimeScale(0.f);
    // 720 frames of 0.25 s reach the 180 s of the three-minute mark, and the extra 0.1 s carries
    // the clock past it whatever the rounding. With the time scale at zero, only an unscaled clock
    // gets there.
    StepSeconds(180.0, 0.25f);
    StepFrame(0.1f);
    StepFrame();
    const auto minutes = [&] {
        std::vector<std::string> out;
        for (const auto& e : engine::Analytics::Get().SentEvents())
            if (e.name == "engagement_each_session") out.push_back(Param(e, "minute"));
        return out;
    };
    EXPECT_EQ(minutes(), std::vector<std::string>{"3"});
    // Moving the start back 600 s turns about 180 s of session into 780 s, or 13 minutes, without
    // stepping through the time between.
    logger.timeOpen -= 600.f;  // a long stall: 5, 8 and 10 minutes are all due
    StepFrames(2);
    EXPECT_EQ(minutes(), (std::vector<std::string>{"3", "5"})) << "one mark a frame; the next waits a frame";
    StepFrames(4);
    EXPECT_EQ(minutes(), (std::vector<std::string>{"3", "5", "8", "10"}));
}

TEST_F(FirebaseLoggerTest, TurnsAdEventsIntoAdAnalyticsAndCountsThirdDisplaysOnce) {
    AddRemoteConfig();
    AddLogger();
    using publisher::AdManager;
    AdManager::OnCallShowAds.Invoke("rewarded", "unlock_slot", false);
    AdManager::OnShowAdsSucess.Invoke("interstitial", "close_shop");
    AdManager::OnClickAds.Invoke("mrec", "RateGUI");
    AdManager::OnApplovinAdsRevenuePaid.Invoke({"unit-1", "INTER", "SimNetwork", "close_shop", 0.25});
    // Five interstitials and three rewarded videos both reach the third display. The fourth and
    // fifth interstitials must not repeat the event, so each name appears once in the list below.
    for (int i = 0; i < 5; ++i) AdManager::OnInterShowed.Invoke();
    for (int i = 0; i < 3; ++i) AdManager::OnVideoShowed.Invoke();
    StepSeconds(2.0);
    const auto& sent = engine::Analytics::Get().SentEvents();
    const auto names = SentNames();
    // The ad events are raised before the first frame is stepped, which puts them ahead of
    // "player_login" although the logger sends that one itself.
    const std::vector<std::string> expected{
        "login",         "show_rewarded_ads",   "show_interstitial_ads_success", "click_mrec_ads",
        "ad_impression", "impdau_inter_passed", "impdau_reward_passed",          "player_login"};
    EXPECT_EQ(names, expected);
    // Booleans travel as text with a capital letter.
    EXPECT_EQ(Param(sent[1], "has_ads"), "False");
    EXPECT_EQ(Param(sent[1], "placement"), "unlock_slot");
    const auto& impression = sent[4];
    EXPECT_EQ(Param(impression, "ad_source"), "SimNetwork");
    EXPECT_EQ(Param(impression, "currency"), "USD");
    EXPECT_EQ(Param(impression, "country_code"), "");  // the ad SDK has not initialised in this test
    // The revenue is sent as a double, so Param cannot read it and the loop looks for it directly.
    for (const auto& p : impression.parameters) {
        if (p.name == "value") {
            EXPECT_DOUBLE_EQ(std::get<double>(p.value), 0.25);
        }
    }
}

}  // namespace
