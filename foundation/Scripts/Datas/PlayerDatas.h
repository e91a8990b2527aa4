#pragma once

#include "engine/core/Event.h"
#include "engine/platform/DateTime.h"

namespace foundation {

// The app-level saved values; every getter reads the store, every setter writes through to it.
class PlayerDatas {
public:
    static constexpr const char* kCanVibrate = "can_vibrate";
    static constexpr const char* kIsRatedApp = "is_rated_app";
    static constexpr const char* kRateCount = "rate_count";
    static constexpr const char* kLastTimeLogin = "last_time_login";
    static constexpr const char* kDayLogin = "day_login";
    static constexpr const char* kSessionCount = "session_count";
    static constexpr const char* kSessionInDay = "session_in_day";

    // Raised by SetCanVibrate with the value read back from the store.
    static engine::Event<bool> OnChangeVibrateSettingCallback;

    static bool CanVibrate();  // default true
    static void SetCanVibrate(bool value);
    static bool IsRatedApp();  // default false
    static void SetIsRatedApp(bool value);
    static int RateCount();
    static void SetRateCount(int value);
    static engine::DateTime LastTimeLogin();  // default 0001-01-01 00:00:00
    static void SetLastTimeLogin(const engine::DateTime& value);
    static int DayLogin();
    static void SetDayLogin(int value);
    // Nothing in the game counts sessions yet, so these read 0.
    static int SessionCount();
    static void SetSessionCount(int value);
    static int SessionInDay();
    static void SetSessionInDay(int value);
};

}  // namespace foundation
