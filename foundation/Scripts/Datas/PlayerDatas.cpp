/*
 * Ties each app-level value to a preference key and supplies its default on reading, so no value
 * is cached here. Counts are read through one helper with common limits, while their setters store
 * the number as given. Changing the vibration switch also raises an event.
 */
#include "foundation/Scripts/Datas/PlayerDatas.h"

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace foundation {
namespace {
// Shared by the four counters so that they use the same default and limits.
int SavedCount(std::string_view key) {
    return PlayerPrefsExtension::GetInt(key, 0, 0, PlayerPrefsExtension::kMaxCount);
}
}  // namespace

engine::Event<bool> PlayerDatas::OnChangeVibrateSettingCallback;

bool PlayerDatas::CanVibrate() { return PlayerPrefsExtension::GetBool(kCanVibrate, true); }
void PlayerDatas::SetCanVibrate(bool value) {
    // The write comes first because the event's argument is read again through CanVibrate.
    PlayerPrefsExtension::SetBool(kCanVibrate, value);
    if (OnChangeVibrateSettingCallback.HandlerCount() > 0)
        OnChangeVibrateSettingCallback.Invoke(CanVibrate());
}

bool PlayerDatas::IsRatedApp() { return PlayerPrefsExtension::GetBool(kIsRatedApp, false); }
void PlayerDatas::SetIsRatedApp(bool value) { PlayerPrefsExtension::SetBool(kIsRatedApp, value); }

int PlayerDatas::RateCount() { return SavedCount(kRateCount); }
void PlayerDatas::SetRateCount(int value) { engine::PlayerPrefs::SetInt(kRateCount, value); }

engine::DateTime PlayerDatas::LastTimeLogin() {
    // With nothing saved the result is earlier than any real login, so callers can compare it
    // without a special case.
    return PlayerPrefsExtension::GetDateTime(kLastTimeLogin, engine::DateTime());
}
void PlayerDatas::SetLastTimeLogin(const engine::DateTime& value) {
    PlayerPrefsExtension::SetDateTime(kLastTimeLogin, value);
}

int PlayerDatas::DayLogin() { return SavedCount(kDayLogin); }
void PlayerDatas::SetDayLogin(int value) { engine::PlayerPrefs::SetInt(kDayLogin, value); }

int PlayerDatas::SessionCount() { return SavedCount(kSessionCount); }
void PlayerDatas::SetSessionCount(int value) { engine::PlayerPrefs::SetInt(kSessionCount, value); }

int PlayerDatas::SessionInDay() { return SavedCount(kSessionInDay); }
void PlayerDatas::SetSessionInDay(int value) { engine::PlayerPrefs::SetInt(kSessionInDay, value); }

}  // namespace foundation
