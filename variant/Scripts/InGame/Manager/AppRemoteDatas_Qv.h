#pragma once

#include "foundation/Scripts/Common/Singleton.h"
#include "publisher/Analytics/RemoteValueRegistry.h"

namespace variant {

// The variant's remotely tuned switches, with the values of a fresh install before any fetch. Readers
// read the fields when they need them, so a fetch that lands later still reaches them.
class AppRemoteDatas_Qv : public foundation::Singleton<AppRemoteDatas_Qv> {
public:
    bool UseRate = true;
    int LevelShowRate = 2;
    int LevelShowInter = 2;
    int LevelCustomShowInter = 14;
    float TimeDelayShowGetMoney = 30.f;
    int AddBarrierTime_Qv = 7;  // minutes
    bool themeHalloween = true;
    bool TriggerAds = true;        // walk-in count-down buttons rather than click buttons
    int TimeSwitchDayNight = 360;  // seconds
    bool ReviewConfig = true;      // review mode: no bots, offers or weather

    static void RegisterRemoteValues(publisher::RemoteValueRegistry<AppRemoteDatas_Qv>& r) {
        using T = AppRemoteDatas_Qv;
        r.Field("use_rate", &T::UseRate);
        r.Field("level_show_rate", &T::LevelShowRate);
        r.Field("level_show_inter", &T::LevelShowInter);
        r.Field("level_custom_show_inter", &T::LevelCustomShowInter);
        r.Field("time_delay_show_get_money", &T::TimeDelayShowGetMoney);
        r.Field("add_barrier_time", &T::AddBarrierTime_Qv);
        r.Field("theme_halloween", &T::themeHalloween);
        r.Field("trigger_ads", &T::TriggerAds);
        r.Field("time_switch_day_night", &T::TimeSwitchDayNight);
        r.Field("review_config", &T::ReviewConfig);
    }

    // The instance's values, or a fresh install's where there is none.
    static const AppRemoteDatas_Qv& Current();

protected:
    // Binds to the remote configuration manager among the loaded objects; without one the fields keep
    // their defaults.
    void SetUp() override;
};

}  // namespace variant
