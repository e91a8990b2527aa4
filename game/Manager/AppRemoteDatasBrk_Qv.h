#pragma once

#include <string>

#include "foundation/Scripts/Common/Singleton.h"
#include "publisher/Analytics/RemoteValueRegistry.h"

namespace game {

// The live game's remotely tuned settings. Readers read the fields when they need them, so a fetch that
// lands later still reaches them.
class AppRemoteDatasBrk_Qv : public foundation::Singleton<AppRemoteDatasBrk_Qv> {
public:
    bool UseRate = true;
    bool ShowMode = true;
    bool ShowStopLava = true;
    bool ShowShieldPopup = true;
    int LevelShowRate = 2;
    int LevelShowInter = 2;
    int LevelCustomShowInter = 150;
    float LockBaseTime = 60.f;
    float TimeDelayShowGetMoney = 60.f;
    int SessionSpamInter = 2;
    bool UseSessionSpam = true;
    int AddBarrierTimeBrk_Qv = 7;
    float StopLavaTime = 15.f;
    int StopLavaCount = 5;
    bool UseRebirthNew = false;
    int RebirthStartSpeed = 12;
    int RebirthSpeedStep = 8;
    std::string ModeLocked;  // comma-separated world IDs

    float GetTimeDelayInter() const { return TimeDelayShowGetMoney; }

    static void RegisterRemoteValues(publisher::RemoteValueRegistry<AppRemoteDatasBrk_Qv>& r) {
        using T = AppRemoteDatasBrk_Qv;
        r.Field("use_rate", &T::UseRate);
        r.Field("show_mode", &T::ShowMode);
        r.Field("show_stop_lava", &T::ShowStopLava);
        r.Field("show_shield", &T::ShowShieldPopup);
        r.Field("level_show_rate", &T::LevelShowRate);
        r.Field("level_show_inter", &T::LevelShowInter);
        r.Field("level_custom_show_inter", &T::LevelCustomShowInter);
        r.Field("lock_base_time", &T::LockBaseTime);
        r.Field("time_delay_show_get_money", &T::TimeDelayShowGetMoney);
        r.Field("session_spam_inter", &T::SessionSpamInter);
        r.Field("use_session_spam", &T::UseSessionSpam);
        r.Field("add_barrier_time", &T::AddBarrierTimeBrk_Qv);
        r.Field("stop_lava_time", &T::StopLavaTime);
        r.Field("stop_lava_count", &T::StopLavaCount);
        r.Field("use_rebirth_new", &T::UseRebirthNew);
        r.Field("rebirth_start_speed", &T::RebirthStartSpeed);
        r.Field("rebirth_speed_step", &T::RebirthSpeedStep);
        r.Field("mode_locked", &T::ModeLocked);
    }

protected:
    // Binds to the remote configuration manager among the loaded objects; without one the fields keep
    // their defaults.
    void SetUp() override;
};

}  // namespace game
