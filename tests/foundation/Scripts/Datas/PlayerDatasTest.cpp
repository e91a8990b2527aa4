/*
 * Reads and writes the app's saved player values, checking their defaults, the preference keys
 * they are stored under and the event raised by the vibration switch. Relaunching between writing
 * and reading shows that the values come from storage and not from memory.
 */
#include "foundation/Scripts/Datas/PlayerDatas.h"

#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using foundation::PlayerDatas;

using AppSavedValues = testsupport::EngineTest;

TEST_F(AppSavedValues, FreshDeviceReadsTheDefaults) {
    // Vibration is on until the player turns it off; the other values start at false, zero or the
    // default date.
    EXPECT_TRUE(PlayerDatas::CanVibrate());
    EXPECT_FALSE(PlayerDatas::IsRatedApp());
    EXPECT_EQ(PlayerDatas::RateCount(), 0);
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), engine::DateTime());
    EXPECT_EQ(PlayerDatas::DayLogin(), 0);
    EXPECT_EQ(PlayerDatas::SessionCount(), 0);
    EXPECT_EQ(PlayerDatas::SessionInDay(), 0);
}

TEST_F(AppSavedValues, ValuesLiveUnderTheirKeysAndSurviveARelaunch) {
    PlayerDatas::SetCanVibrate(false);
    PlayerDatas::SetIsRatedApp(true);
    PlayerDatas::SetRateCount(3);
    PlayerDatas::SetDayLogin(4);
    PlayerDatas::SetLastTimeLogin(engine::DateTime::Now());
    Relaunch();
    // The fallback of 9 is neither 0 nor 1, so reading 0 proves that the key was really written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("can_vibrate", 9), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_rated_app"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("rate_count"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("day_login"), 4);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("last_time_login"));
    EXPECT_FALSE(PlayerDatas::CanVibrate());
    // The clock is read a second time here, so this relies on it giving the same time as before
    // the relaunch.
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), engine::DateTime::Now());
}

TEST_F(AppSavedValues, VibrationSetterRaisesTheStoredValue) {
    std::vector<bool> raised;
    engine::Subscription sub =
        PlayerDatas::OnChangeVibrateSettingCallback.Subscribe([&](bool v) { raised.push_back(v); });
    PlayerDatas::SetCanVibrate(false);
    PlayerDatas::SetCanVibrate(true);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

}  // namespace
