/*
 * Checks how remote configuration values are parsed, layered and kept between runs, and how the
 * backend dependency check reports. Defaults, fetched values and activated values are separate
 * stages: a fetch changes nothing readable until Activate, which also writes the cache that the
 * next run starts from. Results arrive through callbacks while the fixture steps time, so each
 * test must step frames or seconds before it looks. Relaunch stands for a new run, where the cache
 * on disk is what remains of the activated values.
 */
#include "engine/services/RemoteConfig.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/services/BackendApp.h"
#include "support/ServicesTest.h"

namespace {

using engine::FetchStatus;
using engine::RemoteConfig;
using engine::RemoteValue;
using engine::RemoteValueSource;

// One raw text and what each typed reading must give; nullopt means that reading has to report
// failure instead of a zero.
struct ReadingCase {
    const char* text;
    std::optional<bool> asBool;
    std::optional<int64_t> asLong;
    std::optional<double> asDouble;
};

class RemoteValueReadings : public testing::TestWithParam<ReadingCase> {};

TEST_P(RemoteValueReadings, ParseOrReportFailure) {
    const auto& c = GetParam();
    const RemoteValue v(c.text, RemoteValueSource::Remote);
    EXPECT_EQ(v.BooleanValue(), c.asBool);
    EXPECT_EQ(v.LongValue(), c.asLong);
    EXPECT_EQ(v.DoubleValue(), c.asDouble);
}

// Each reading has its own rules. "3" is a number but no boolean, while "1" is both. A trailing
// space spoils the whole text, and "nan" is refused as a double. Twenty nines exceed the int64_t
// maximum of about 9.2e18, so the long fails while the double rounds to 1e20.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteValueReadings,
                         testing::Values(ReadingCase{"3", std::nullopt, 3, 3.0},
                                         ReadingCase{"1", true, 1, 1.0}, ReadingCase{"0", false, 0, 0.0},
                                         ReadingCase{"TRUE", true, {}, {}}, ReadingCase{"off", false, {}, {}},
                                         ReadingCase{"2.5", {}, {}, 2.5}, ReadingCase{"-7", {}, -7, -7.0},
                                         ReadingCase{"3 ", {}, {}, {}}, ReadingCase{"", {}, {}, {}},
                                         ReadingCase{"nan", {}, {}, {}},
                                         ReadingCase{"99999999999999999999", {}, {}, 1e20},
                                         ReadingCase{"{\"a\":1}", {}, {}, {}}));

// A value that was never set differs from an empty remote one: the empty text above fails every
// typed reading, whereas this one gives false and 0 with the Static source.
TEST(RemoteValueReadings, UnknownKeyReadsAsZeroes) {
    const RemoteValue v;
    EXPECT_EQ(v.StringValue(), "");
    EXPECT_EQ(v.BooleanValue(), false);
    EXPECT_EQ(v.LongValue(), 0);
    EXPECT_EQ(v.Source(), RemoteValueSource::Static);
}

class RemoteConfigTest : public testsupport::ServicesTest {};

TEST_F(RemoteConfigTest, FetchActivateTurnsDefaultsIntoRemoteValuesLater) {
    services().backend.remoteValues = {{"speed", "12"}, {"only_remote", "x"}};
    services().backend.fetchLatency = 1.0;
    auto& rc = RemoteConfig::Get();
    bool defaultsSet = false;
    rc.SetDefaults({{"speed", "5"}, {"only_default", "d"}}, [&] { defaultsSet = true; });
    EXPECT_FALSE(defaultsSet) << "completes later, never inside the call";
    StepFrame();
    EXPECT_TRUE(defaultsSet);
    EXPECT_EQ(rc.GetValue("speed").StringValue(), "5");
    EXPECT_EQ(rc.GetValue("speed").Source(), RemoteValueSource::Default);

    // The optional tells "not called yet" apart from "called with false".
    std::optional<bool> fetched;
    rc.Fetch(0.0, [&](bool ok) { fetched = ok; });
    EXPECT_EQ(rc.LastFetchStatus(), FetchStatus::Pending);
    StepSeconds(0.9);
    EXPECT_FALSE(fetched);
    // With a latency of 1.0 s, 0.9 s is too early and 0.9 + 0.2 = 1.1 s is past it.
    StepSeconds(0.2);
    ASSERT_EQ(fetched, true);
    EXPECT_EQ(rc.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(rc.GetValue("speed").StringValue(), "5") << "fetched values wait for Activate";

    std::optional<bool> activated;
    rc.Activate([&](bool a) { activated = a; });
    StepFrame();
    EXPECT_EQ(activated, true);
    EXPECT_EQ(rc.GetValue("speed").StringValue(), "12");
    const auto all = rc.AllValues();
    // The result is the union of both sources: speed is in both and counts once, and the other two
    // keys appear on one side each.
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at("only_default").Source(), RemoteValueSource::Default);
    EXPECT_EQ(all.at("only_remote").Source(), RemoteValueSource::Remote);
}

TEST_F(RemoteConfigTest, FailedFetchKeepsCurrentValuesAndActivatedValuesOutliveTheRun) {
    services().backend.remoteValues = {{"k", "run1"}};
    // Activating inside the fetch callback is allowed, and a null completion is accepted. The one
    // second stepped below covers both the fetch and the activation.
    RemoteConfig::Get().Fetch(0.0, [](bool) { RemoteConfig::Get().Activate(nullptr); });
    StepSeconds(1.0);
    ASSERT_EQ(RemoteConfig::Get().GetValue("k").StringValue(), "run1");

    Relaunch();
    services().backend.fetchFails = true;
    // Bound after Relaunch, so no reference from the earlier run is used.
    auto& rc = RemoteConfig::Get();
    EXPECT_EQ(rc.GetValue("k").StringValue(), "run1") << "activated in an earlier run";
    std::optional<bool> fetched;
    rc.Fetch(0.0, [&](bool ok) { fetched = ok; });
    StepSeconds(1.0);
    EXPECT_EQ(fetched, false);
    EXPECT_EQ(rc.LastFetchStatus(), FetchStatus::Failure);
    std::optional<bool> activated;
    rc.Activate([&](bool a) { activated = a; });
    StepFrame();
    // The failed fetch brought nothing new to activate, so the callback gets false and the cached
    // value stays.
    EXPECT_EQ(activated, false);
    EXPECT_EQ(rc.GetValue("k").StringValue(), "run1");
}

TEST_F(RemoteConfigTest, AnUnreadableCacheOfActivatedValuesIsLoggedAndReadsAsAFirstRun) {
    const auto cache = saveDir() / std::string(RemoteConfig::kActiveFile);
    // Three ways for a cache to be unusable: a number beyond the range of a double, a value that
    // is not a string, and 100000 nested arrays, which must be turned down without exhausting the
    // stack.
    const std::string cases[] = {R"({"k": 1e400})", R"({"k": 5})",
                                 R"({"k": )" + std::string(100000, '[') + std::string(100000, ']') + "}"};
    for (const std::string& text : cases) {
        std::filesystem::create_directories(cache.parent_path());
        std::ofstream(cache, std::ios::trunc) << text;
        // A new capture for each case keeps the count of one from including earlier cases.
        testsupport::LogCapture log;
        Relaunch();
        EXPECT_EQ(RemoteConfig::Get().GetValue("k").Source(), RemoteValueSource::Static)
            << text.substr(0, 20);
        EXPECT_EQ(log.Count("Ignoring the remote configuration cache"), 1) << text.substr(0, 20);
    }
    std::filesystem::remove(cache);
    // A directory now takes the cache's place. The file has to be removed first, since both use
    // the same path.
    std::filesystem::create_directory(cache);
    testsupport::LogCapture log;
    Relaunch();
    EXPECT_EQ(RemoteConfig::Get().GetValue("k").Source(), RemoteValueSource::Static);
    EXPECT_EQ(log.Count("is not a regular file"), 1);
}

TEST_F(RemoteConfigTest, CacheAgeServesAFreshFetchWithoutTheServer) {
    auto& rc = RemoteConfig::Get();
    rc.Fetch(0.0, nullptr);
    StepSeconds(1.0);
    // The first result is about a second old, well under the 3600 s allowed, so the count stays at
    // 1.
    rc.Fetch(3600.0, nullptr);
    StepSeconds(1.0);
    EXPECT_EQ(rc.FetchCount(), 1);
    rc.Fetch(0.0, nullptr);
    // No time is stepped here: the count rises in the call itself, not on completion.
    EXPECT_EQ(rc.FetchCount(), 2) << "a cache age of zero always asks the server";
}

// Reads in binary so that two snapshots can be compared byte for byte; a file that cannot be
// opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(RemoteConfigTest, ACacheWriteThatFailsKeepsThePreviousCacheWholeAndIsLogged) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand in for a full disk";
    // Runs one whole round, from server value to activated value, so each call also attempts one
    // cache write.
    const auto activate = [this](std::string value) {
        services().backend.remoteValues = {{"k", std::move(value)}};
        RemoteConfig::Get().Fetch(0.0, [](bool) { RemoteConfig::Get().Activate(nullptr); });
        StepSeconds(1.0);
    };
    const auto cache = saveDir() / std::string(RemoteConfig::kActiveFile);
    const auto temporary = std::filesystem::path(cache.string() + ".tmp");
    activate("run1");
    const std::string saved = ReadFile(cache);
    ASSERT_NE(saved.find("run1"), std::string::npos);
    // A successful write leaves no .tmp file behind, which also frees the name for the symlink
    // below.
    EXPECT_FALSE(std::filesystem::exists(temporary));

    std::filesystem::create_symlink("/dev/full", temporary);  // the next write meets a full disk
    testsupport::LogCapture log;
    activate("run2");
    EXPECT_EQ(RemoteConfig::Get().GetValue("k").StringValue(), "run2") << "this run still uses it";
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(cache.string()), std::string::npos) << log.Errors()[0];
    // The failure hit the temporary file alone, so the real cache still holds its old bytes.
    EXPECT_EQ(ReadFile(cache), saved);

    Relaunch();
    // run2 lived just in memory; the new run reads the last cache that was written completely.
    EXPECT_EQ(RemoteConfig::Get().GetValue("k").StringValue(), "run1");
}

struct DependencyCase {
    const char* setting;
    engine::DependencyStatus expected;
};
class DependencyCheck : public testsupport::ServicesTest,
                        public testing::WithParamInterface<DependencyCase> {};

TEST_P(DependencyCheck, ReportsTheConfiguredStatusLater) {
    services().backend.dependencyStatus = GetParam().setting;
    std::optional<engine::DependencyStatus> status;
    engine::BackendApp::Get().CheckAndFixDependencies([&](engine::DependencyStatus s) { status = s; });
    // The callback must not run inside the call, even though the status is already configured.
    EXPECT_FALSE(status);
    StepSeconds(0.2);
    EXPECT_EQ(status, GetParam().expected);
}

// An unrecognised setting such as "garbage" falls back to UnavailableOther rather than counting as
// available.
INSTANTIATE_TEST_SUITE_P(
    Cases, DependencyCheck,
    testing::Values(DependencyCase{"available", engine::DependencyStatus::Available},
                    DependencyCase{"unavailable_missing", engine::DependencyStatus::UnavailableMissing},
                    DependencyCase{"garbage", engine::DependencyStatus::UnavailableOther}));

}  // namespace
