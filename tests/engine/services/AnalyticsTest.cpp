/*
 * Exercises the analytics and crash-log singletons through the shared services fixture. Calls go
 * in through the public API and are checked on two sides: the events held in memory as sent, and
 * the JSON lines written under the save folder. The two can differ: a refused event is missing
 * from the first yet present in the second, and with no save folder it is the other way round.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include "engine/services/CrashReports.h"
#include "support/ServicesTest.h"

namespace {

class AnalyticsTest : public testsupport::ServicesTest {};

TEST_F(AnalyticsTest, WritesEventsWithTypedParametersInOrder) {
    auto& a = engine::Analytics::Get();
    a.SetUserProperty(engine::Analytics::kUserPropertySignUpMethod, "Google");
    a.SetSessionTimeoutDuration(1800);
    a.LogEvent(engine::Analytics::kEventLogin);
    a.LogEvent("ad_impression", {{"ad_source", "net"}, {"value", 0.5}, {"count", int64_t{3}}});

    // ReadLines picks records by type, so the user-property line, read separately below, does not
    // count toward the two events.
    const auto events = ReadLines(engine::Analytics::kFile, "event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "login");
    EXPECT_EQ(events[1]["name"], "ad_impression");
    EXPECT_EQ(events[1]["params"]["ad_source"], "net");
    // The parameter types must survive the trip to JSON: 0.5 stays a float, not a string.
    EXPECT_TRUE(events[1]["params"]["value"].is_number_float());
    EXPECT_EQ(events[1]["params"]["count"], 3);
    EXPECT_EQ(ReadLines(engine::Analytics::kFile, "user_property").at(0)["value"], "Google");
    EXPECT_EQ(a.UserProperties().at("sign_up_method"), "Google");
}

TEST_F(AnalyticsTest, RefusesNamesTheServiceWouldNotAcceptAndSaysWhy) {
    testsupport::LogCapture log;
    auto& a = engine::Analytics::Get();
    for (const char* bad :
         {"", "_lead", "9lives", "has space", "a_name_that_is_far_too_long_for_the_service_x"})
        a.LogEvent(bad);
    a.LogEvent("ok", {{"bad-param", "v"}});
    EXPECT_TRUE(a.SentEvents().empty());
    // Five bad event names plus one good name with a bad parameter key make six refusals.
    EXPECT_EQ(log.Count("not sent"), 6);
    EXPECT_EQ(ReadLines(engine::Analytics::kFile, "event").size(), 6u)
        << "a person can still read what was tried";
}

TEST_F(AnalyticsTest, CrashLogLinesReachTheCrashFile) {
    engine::CrashReports::Get().Log("boot");
    engine::CrashReports::Get().Log("world loaded");
    const auto lines = ReadLines(engine::CrashReports::kFile);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["message"], "world loaded");
}

TEST_F(AnalyticsTest, NoSaveFolderWritesNothing) {
    // Only the setting is cleared; the fixture's saveDir() still names the folder, so the check
    // below can look there.
    services().saveDir.clear();
    engine::Analytics::Get().LogEvent("quiet");
    EXPECT_FALSE(std::filesystem::exists(saveDir() / "events.jsonl"));
    EXPECT_EQ(engine::Analytics::Get().SentEvents().size(), 1u);
}

}  // namespace
