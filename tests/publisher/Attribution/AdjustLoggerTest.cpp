/*
 * Checks that attribution starts once, whether the logger or the ad SDK comes first, and that each
 * paid impression is passed on. Impressions are raised by hand on AdManager's static event; the
 * simulated attribution service then shows a revenue record and, if a revenue token is configured,
 * an event with its own deduplication id.
 */
#include "publisher/Attribution/AdjustLogger.h"

#include <regex>

#include <gtest/gtest.h>

#include "engine/services/Attribution.h"
#include "support/PublisherTest.h"

namespace {

using engine::Attribution;

class AdjustLoggerTest : public testsupport::PublisherTest {};

TEST_F(AdjustLoggerTest, StartsOnceAlsoWhenTheAdSdkInitialisedFirst) {
    auto& ads = AddAdManager();
    ASSERT_TRUE(StepUntil([&] { return ads.IsAdsInitialized(); }));
    auto& logger = AddAttribution();  // its first frame comes after the initialised event
    StepFrames(2);
    EXPECT_TRUE(logger.IsAttributionStarted());
    EXPECT_EQ(Attribution::Get().StartCount(), 1);
    EXPECT_EQ(Attribution::Get().Environment(), engine::AttributionEnvironment::Production);
}

TEST_F(AdjustLoggerTest, EachImpressionTracksRevenueAndAnEventWithItsOwnId) {
    services().attribution.revenueEventToken = "rev-token";
    // Here the logger exists before the ad SDK has initialised, the reverse of the test above.
    auto& logger = AddAttribution();
    auto& ads = AddAdManager();
    ASSERT_TRUE(StepUntil([&] { return logger.IsAttributionStarted(); }));
    EXPECT_EQ(Attribution::Get().StartCount(), 1);
    (void)ads;
    publisher::AdManager::OnApplovinAdsRevenuePaid.Invoke({"u1", "INTER", "net", "close_shop", 0.5});
    publisher::AdManager::OnApplovinAdsRevenuePaid.Invoke({"u2", "REWARDED", "net", "unlock_slot", 0.25});
    const auto& revenues = Attribution::Get().SentAdRevenues();
    // At least two, not exactly two: the ad manager may show an ad of its own that also reports
    // revenue. The checks therefore read from the back of the lists.
    ASSERT_GE(revenues.size(), 2u);
    EXPECT_EQ(revenues.back().placement, "unlock_slot");
    EXPECT_EQ(revenues.back().currency, "USD");
    const auto& events = Attribution::Get().SentEvents();
    ASSERT_GE(events.size(), 2u);
    // Lower-case hexadecimal in groups of 8-4-4-4-12.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    for (const auto& e : events) EXPECT_TRUE(std::regex_match(e.deduplicationId, guid)) << e.deduplicationId;
    EXPECT_NE(events[events.size() - 1].deduplicationId, events[events.size() - 2].deduplicationId);
    EXPECT_EQ(events.back().eventToken, "rev-token");
}

TEST_F(AdjustLoggerTest, WithoutARevenueTokenOnlyRevenueIsTracked) {
    auto& logger = AddAttribution();
    AddAdManager();
    ASSERT_TRUE(StepUntil([&] { return logger.IsAttributionStarted(); }));
    publisher::AdManager::OnApplovinAdsRevenuePaid.Invoke({"u1", "INTER", "net", "p", 0.5});
    EXPECT_FALSE(Attribution::Get().SentAdRevenues().empty());
    // With no token set, the same impression must leave revenue but no event.
    EXPECT_TRUE(Attribution::Get().SentEvents().empty());
}

}  // namespace
