/*
 * Checks how service settings are read from JSON: what absent fields default to, how a separate
 * file of remote values is merged in, and which input is refused. Loading is strict, so an unknown
 * field, a wrong type or a value out of range raises ServiceSettingsError instead of being
 * ignored. The message has to name the file and the offending field or problem, which the table of
 * bad cases checks entry by entry.
 */
#include "engine/services/ServiceSettings.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using engine::ServiceSettings;
using engine::ServiceSettingsError;

// The temporary stream closes at the end of the statement, so the text is on disk before a
// following Load reads it. The folder must already exist.
void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(ServiceSettings, AbsentFieldsKeepHealthyDefaults) {
    const ServiceSettings s = ServiceSettings::FromJson(nlohmann::json::object(), "settings.json");
    EXPECT_EQ(s.backend.dependencyStatus, "available");
    EXPECT_FALSE(s.backend.fetchFails);
    EXPECT_DOUBLE_EQ(s.ads.fillRate, 1.0);
    EXPECT_TRUE(s.ads.rewardedWatchedToEnd);
    EXPECT_FALSE(s.ads.isCheating);
    EXPECT_TRUE(s.saveDir.empty());
}

TEST(ServiceSettings, FileValuesAndRemoteValuesFileMerge) {
    testsupport::TempDir dir;
    // Remote values are held as text: the string is kept without quotes, while the number, boolean
    // and object become their compact JSON form, such as {"x":1}.
    Write(dir / "remote.json", R"({"a": "from file", "b": 3, "c": true, "rec": {"x": 1}})");
    // The bare name remote.json is found beside the settings file. Key "a" appears in both places
    // to show which one wins.
    Write(dir / "services.json", R"({
        "seed": 7,
        "backend": {"fetchFails": true, "fetchLatency": 2.5, "remoteValuesFile": "remote.json",
                    "remoteValues": {"a": "from settings"}},
        "ads": {"sdkKey": "k", "isCheating": true, "fillRate": 0.25, "rewardBeforeHidden": false},
        "attribution": {"appToken": "tok", "revenueEventToken": "rev"},
        "hosts": {"storeHost": "https://store.test", "spreadsheetServiceUrl": "http://127.0.0.1:9"}
    })");
    const ServiceSettings s = ServiceSettings::Load(dir / "services.json");
    EXPECT_EQ(s.hosts.storeHost, "https://store.test");
    EXPECT_EQ(s.hosts.spreadsheetServiceUrl, "http://127.0.0.1:9");
    // A partly filled hosts object leaves the other hosts at their defaults.
    EXPECT_EQ(s.hosts.connectivityProbeUrl, engine::WebHosts{}.connectivityProbeUrl);
    EXPECT_EQ(s.seed, 7u);
    EXPECT_TRUE(s.backend.fetchFails);
    EXPECT_DOUBLE_EQ(s.backend.fetchLatency, 2.5);
    // The value given inline overrides the one from the remote values file; keys found just in
    // that file are added.
    EXPECT_EQ(s.backend.remoteValues.at("a"), "from settings");
    EXPECT_EQ(s.backend.remoteValues.at("b"), "3");
    EXPECT_EQ(s.backend.remoteValues.at("c"), "true");
    EXPECT_EQ(s.backend.remoteValues.at("rec"), R"({"x":1})");
    EXPECT_EQ(s.ads.sdkKey, "k");
    EXPECT_TRUE(s.ads.isCheating);
    EXPECT_DOUBLE_EQ(s.ads.fillRate, 0.25);
    EXPECT_FALSE(s.ads.rewardBeforeHidden);
    EXPECT_EQ(s.attribution.appToken, "tok");
}

struct BadCase {
    std::string json;
    std::string mentions;  // the field the message must name
};

// Builds balanced brackets, for example "[[]]" for a depth of 2, so depth is the sole reason to
// refuse the text.
std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

class ServiceSettingsRejects : public testing::TestWithParam<BadCase> {};

TEST_P(ServiceSettingsRejects, NamesFileAndField) {
    testsupport::TempDir dir;
    const auto file = dir / "services.json";
    Write(file, GetParam().json);
    try {
        ServiceSettings::Load(file);
        // Reached when Load returns normally. The text is cut to 80 characters because the nested
        // case is over 200000 long.
        FAIL() << "accepted " << GetParam().json.substr(0, 80);
    } catch (const ServiceSettingsError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().mentions), std::string::npos) << message;
    }
}

// Field names are case-sensitive, so "fillrate" is unknown although "fillRate" exists. saveDir is
// a member of the settings but is refused as a field of the file. 1e400 lies beyond the double
// maximum of about 1.8e308, on either side of zero. /dev/zero never ends, so the kind of file has
// to be checked before reading its content.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceSettingsRejects,
    testing::Values(BadCase{R"({"ads": {"fillrate": 1}})", "ads.fillrate"},
                    BadCase{R"({"ads": {"fillRate": 1.5}})", "ads.fillRate"},
                    BadCase{R"({"ads": {"isCheating": "yes"}})", "ads.isCheating"},
                    BadCase{R"({"backend": {"fetchLatency": -1}})", "backend.fetchLatency"},
                    BadCase{R"({"backend": {"dependencyStatus": "ok"}})", "backend.dependencyStatus"},
                    BadCase{R"({"backend": {"remoteValues": {"k": null}}})", "backend.remoteValues.k"},
                    BadCase{R"({"backend": {"remoteValuesFile": "missing.json"}})", "missing.json"},
                    BadCase{R"({"hosts": {"storeHost": "file:///etc/passwd"}})", "hosts.storeHost"},
                    BadCase{R"({"hosts": {"store": "https://x"}})", "hosts.store"},
                    BadCase{R"({"seed": -3})", "seed"}, BadCase{R"({"ads": 3})", "ads"},
                    BadCase{R"({"ads": {"sdkKey": 1)", "not valid JSON"},
                    BadCase{R"({"saveDir": "out"})", "saveDir"},
                    BadCase{R"({"ads": {"loadLatency": 1e400}})", "range of a double at line 1"},
                    BadCase{R"({"ads": {"loadLatency": -1e400}})", "range of a double at line 1"},
                    BadCase{R"({"backend": {"remoteValues": {"k": )" + Nested(100000) + "}}}",
                            "nested deeper"},
                    BadCase{R"({"backend": {"remoteValuesFile": "/dev/zero"}})", "not a regular file"}));

TEST(ServiceSettings, MissingFileIsAClearError) {
    testsupport::TempDir dir;
    // Even an absent file is reported with the settings' own error type, so callers need to catch
    // just one.
    EXPECT_THROW(ServiceSettings::Load(dir / "none.json"), ServiceSettingsError);
}

}  // namespace
