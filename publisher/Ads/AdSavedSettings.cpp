#include "publisher/Ads/AdSavedSettings.h"

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace publisher {

bool AdSavedSettings::IsSkippedAOA() {
    return foundation::PlayerPrefsExtension::GetBool(kIsSkippedAOA, false);
}
void AdSavedSettings::SetIsSkippedAOA(bool value) {
    foundation::PlayerPrefsExtension::SetBool(kIsSkippedAOA, value);
}
int AdSavedSettings::NumInterShowed() { return engine::PlayerPrefs::GetInt(kNumInterShowed, 0); }
void AdSavedSettings::SetNumInterShowed(int value) { engine::PlayerPrefs::SetInt(kNumInterShowed, value); }
int AdSavedSettings::NumRewardShowed() { return engine::PlayerPrefs::GetInt(kNumRewardShowed, 0); }
void AdSavedSettings::SetNumRewardShowed(int value) { engine::PlayerPrefs::SetInt(kNumRewardShowed, value); }

}  // namespace publisher
