/*
 * Tests that the settings component starts on built-in defaults, takes fetched values over them
 * and keeps the default where no value comes. The backend is filled before the component is added,
 * and the test then steps until the remote manager reports its fetch.
 */
#include "game/Manager/AppRemoteDatasBrk_Qv.h"

#include <gtest/gtest.h>

#include "support/GameDataTest.h"

namespace {
using game::AppRemoteDatasBrk_Qv;

class AppRemoteDatas : public testsupport::GameDataTest {};

TEST_F(AppRemoteDatas, TakesTheFetchedValuesOfItsKeys) {
    auto& remote = AddRemoteConfig();
    // The backend holds plain strings, so these four also check the conversion to text, float,
    // bool and int: "45.5" has to arrive as 45.5f and "false" as false.
    services().backend.remoteValues = {{"mode_locked", "roller,jump"},
                                       {"lock_base_time", "45.5"},
                                       {"show_mode", "false"},
                                       {"rebirth_speed_step", "10"}};
    auto& settings = Add<AppRemoteDatasBrk_Qv>("RemoteDatas");
    EXPECT_EQ(settings.RebirthSpeedStep, 8) << "the default until the fetch";
    ASSERT_TRUE(StepUntil([&] { return remote.IsFetchedDatas(); }, 5.0));
    EXPECT_EQ(settings.ModeLocked, "roller,jump");
    EXPECT_FLOAT_EQ(settings.LockBaseTime, 45.5f);
    EXPECT_FALSE(settings.ShowMode);
    EXPECT_EQ(settings.RebirthSpeedStep, 10);
    EXPECT_EQ(settings.LevelShowInter, 2) << "an absent key keeps its default";
    EXPECT_FLOAT_EQ(settings.GetTimeDelayInter(), 60.f);
}

TEST_F(AppRemoteDatas, WithoutARemoteManagerKeepsItsDefaultsAndSaysSo) {
    testsupport::LogCapture log;
    auto& settings = Add<AppRemoteDatasBrk_Qv>("RemoteDatas");
    StepFrames(2);
    EXPECT_TRUE(settings.UseRate);
    EXPECT_EQ(settings.LevelCustomShowInter, 150);
    EXPECT_TRUE(log.Contains("keep their defaults"));
}

}  // namespace
