/*
 * Follows ad revenue and events through the attribution singleton, from the tracking call to the
 * sent lists in memory and the lines in attribution.jsonl. Start opens the way: what is tracked
 * before it waits, and an empty token keeps the service unstarted. Once started, repeated
 * deduplication ids are filtered out, and tokens reach the sent list in full but the file only in
 * masked form.
 */
#include "engine/services/Attribution.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/ServicesTest.h"

namespace {

class AttributionTest : public testsupport::ServicesTest {};

TEST_F(AttributionTest, HoldsTrackingUntilStartedAndNeverWritesTheToken) {
    auto& at = engine::Attribution::Get();
    at.TrackAdRevenue({"src", 0.01, "USD", "net", "unit", "p"});
    EXPECT_TRUE(at.SentAdRevenues().empty());
    at.Start({"secret-token-123", engine::AttributionEnvironment::Production});
    // The revenue tracked before Start was held, not lost: Start alone releases it, with no second
    // tracking call.
    ASSERT_EQ(at.SentAdRevenues().size(), 1u);
    EXPECT_EQ(at.Environment(), engine::AttributionEnvironment::Production);

    std::ifstream in(saveDir() / "attribution.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    // The raw text is searched rather than parsed fields, so the token would be found wherever it
    // was written.
    EXPECT_EQ(text.str().find("secret-token-123"), std::string::npos);
    EXPECT_EQ(ReadLines(engine::Attribution::kFile, "start").at(0)["environment"], "production");
}

TEST_F(AttributionTest, DropsAnEventWhoseDeduplicationIdWasSeen) {
    auto& at = engine::Attribution::Get();
    at.Start({"t", engine::AttributionEnvironment::Sandbox});
    at.TrackEvent({"rev", 0.02, "USD", "id-1"});
    at.TrackEvent({"rev", 0.02, "USD", "id-1"});
    at.TrackEvent({"rev", 0.03, "USD", "id-2"});
    // Three calls with two distinct ids leave two sent events, id-1 then id-2. The repeat still
    // leaves a line, under its own type.
    ASSERT_EQ(at.SentEvents().size(), 2u);
    EXPECT_EQ(at.SentEvents()[1].deduplicationId, "id-2");
    EXPECT_EQ(ReadLines(engine::Attribution::kFile, "event_duplicate").size(), 1u);
}

TEST_F(AttributionTest, AnEventTokenIsWrittenMasked) {
    auto& at = engine::Attribution::Get();
    at.Start({"t", engine::AttributionEnvironment::Production});
    at.TrackEvent({"rev-secret-9f3a", 0.02, "USD", "id-1"});
    at.TrackEvent({"short", 0.02, "USD", "id-2"});
    const auto events = ReadLines(engine::Attribution::kFile, "event");
    ASSERT_EQ(events.size(), 2u);
    // Just the last four characters stay readable; the five-character token below is too short
    // even for that.
    EXPECT_EQ(events[0]["event_token"], "****9f3a");
    EXPECT_EQ(events[1]["event_token"], "****") << "a short token shows nothing";
    std::ifstream in(saveDir() / "attribution.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("secret"), std::string::npos);
    EXPECT_EQ(at.SentEvents()[0].eventToken, "rev-secret-9f3a") << "the service itself gets the token";
}

// The token is optional: without one nothing is tracked, and the run is told once, as a warning.
TEST_F(AttributionTest, StartWithoutTokenIsRefusedWithOneWarning) {
    testsupport::LogCapture log;
    engine::Attribution::Get().Start({"", engine::AttributionEnvironment::Production});
    engine::Attribution::Get().Start({"", engine::AttributionEnvironment::Production});
    EXPECT_FALSE(engine::Attribution::Get().IsStarted());
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(log.At(engine::LogLevel::Warning).size(), 1u);
    // The warning has to name the setting, so the reader knows which field to fill in.
    EXPECT_NE(log.At(engine::LogLevel::Warning)[0].find("attribution.appToken"), std::string::npos);
}

}  // namespace
