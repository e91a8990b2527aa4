/*
 * Checks the remote settings against one table, whose rows tie a remote key to the field it fills,
 * its default and a fetched text. Both tests loop over that table, so a new setting is covered by
 * adding a row. One test fills the backend and waits for the fetch; the other leaves out the
 * remote manager and expects the defaults to stay.
 */
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"

#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/VariantTest.h"

namespace {
using variant::AppRemoteDatas_Qv;

// Every key of the variant's remote switches: its field, a fresh install's value and a fetched one.
struct KeyCase {
    const char* key;
    std::function<std::string(const AppRemoteDatas_Qv&)> read;
    const char* fresh;
    const char* fetched;  // the remote text, read back the same
};
// Without this overload a bool would be promoted to int and read as 1 or 0, which matches neither
// text in the table.
std::string Text(bool b) { return b ? "true" : "false"; }
std::string Text(int i) { return std::to_string(i); }
// fmt writes the shortest form, 30 or 45.5, where std::to_string would give 30.000000.
std::string Text(float f) { return fmt::format("{}", f); }

const std::vector<KeyCase>& Keys() {
    using T = AppRemoteDatas_Qv;
    // In every row the fetched text differs from the fresh one, so a key that is never applied
    // fails the second check.
    static const std::vector<KeyCase> keys{
        {"use_rate", [](const T& r) { return Text(r.UseRate); }, "true", "false"},
        {"level_show_rate", [](const T& r) { return Text(r.LevelShowRate); }, "2", "4"},
        {"level_show_inter", [](const T& r) { return Text(r.LevelShowInter); }, "2", "5"},
        {"level_custom_show_inter", [](const T& r) { return Text(r.LevelCustomShowInter); }, "14", "20"},
        {"time_delay_show_get_money", [](const T& r) { return Text(r.TimeDelayShowGetMoney); }, "30", "45.5"},
        {"add_barrier_time", [](const T& r) { return Text(r.AddBarrierTime_Qv); }, "7", "3"},
        {"theme_halloween", [](const T& r) { return Text(r.themeHalloween); }, "true", "false"},
        {"trigger_ads", [](const T& r) { return Text(r.TriggerAds); }, "true", "false"},
        {"time_switch_day_night", [](const T& r) { return Text(r.TimeSwitchDayNight); }, "360", "600"},
        {"review_config", [](const T& r) { return Text(r.ReviewConfig); }, "true", "false"},
    };
    return keys;
}

class AppRemoteDatas : public testsupport::VariantTest {};

TEST_F(AppRemoteDatas, KeepTheirDefaultsUntilTheFetchThenTakeTheFetchedValues) {
    auto& remote = AddRemoteConfig();
    for (const KeyCase& k : Keys()) services().backend.remoteValues[k.key] = k.fetched;
    auto& settings = Add<AppRemoteDatas_Qv>("RemoteDatas");
    // Read before any frame is stepped, so the fetch has had no time to finish.
    for (const KeyCase& k : Keys()) EXPECT_EQ(k.read(settings), k.fresh) << k.key << " before the fetch";
    ASSERT_TRUE(StepUntil([&] { return remote.IsFetchedDatas(); }, 5.0));
    for (const KeyCase& k : Keys()) EXPECT_EQ(k.read(settings), k.fetched) << k.key << " after the fetch";
    EXPECT_EQ(&AppRemoteDatas_Qv::Current(), &settings);
}

TEST_F(AppRemoteDatas, WithoutARemoteManagerKeepTheirDefaultsAndSaySo) {
    testsupport::LogCapture log;
    EXPECT_TRUE(AppRemoteDatas_Qv::Current().ReviewConfig) << "a fresh install's, with no instance";
    auto& settings = Add<AppRemoteDatas_Qv>("RemoteDatas");
    // The settings look for the manager once frames run, so the log line is expected only after
    // these.
    StepFrames(2);
    for (const KeyCase& k : Keys()) EXPECT_EQ(k.read(settings), k.fresh) << k.key;
    EXPECT_TRUE(log.Contains("the variant's settings keep their defaults"));
}

}  // namespace
