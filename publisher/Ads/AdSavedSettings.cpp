/*
 * Keeps the app-open skip flag and the two counts of shown ads in the player preferences, so that
 * AdManager finds them again in later sessions.
 */
#include "publisher/Ads/AdSavedSettings.h"

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace publisher {
namespace {
// A count that was never saved reads as 0. The range up to kMaxCount is applied on reading; the
// setters pass their value on as given.
int SavedCount(std::string_view key) {
    using foundation::PlayerPrefsExtension;
    return PlayerPrefsExtension::GetInt(key, 0, 0, PlayerPrefsExtension::kMaxCount);
}
}  // namespace

bool AdSavedSettings::IsSkippedAOA() {
    return foundation::PlayerPrefsExtension::GetBool(kIsSkippedAOA, false);
}
void AdSavedSettings::SetIsSkippedAOA(bool value) {
    foundation::PlayerPrefsExtension::SetBool(kIsSkippedAOA, value);
}
int AdSavedSettings::NumInterShowed() { return SavedCount(kNumInterShowed); }
void AdSavedSettings::SetNumInterShowed(int value) { engine::PlayerPrefs::SetInt(kNumInterShowed, value); }
int AdSavedSettings::NumRewardShowed() { return SavedCount(kNumRewardShowed); }
void AdSavedSettings::SetNumRewardShowed(int value) { engine::PlayerPrefs::SetInt(kNumRewardShowed, value); }

}  // namespace publisher
