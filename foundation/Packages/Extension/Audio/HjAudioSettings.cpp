/*
 * Keeps the on/off switch and the volume of each mixer group in the player prefs and tells
 * listeners when either changes. Reads fall back to "on" and to a per-group default held in a
 * static list that is filled on first use. SetOn and SetVolumn store first and raise their event
 * afterwards, so a listener that reads back gets the new value.
 */
#include "foundation/Packages/Extension/Audio/HjAudioSettings.h"

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace HjExtension::Audio {
namespace {
constexpr int kGroupCount = 3;
// Saved choices are found again by these exact strings; a changed spelling would leave the earlier
// ones unread.
std::string OnKey(AudioMixerGroupType type) { return "is_audio_on_" + ToString(type); }
std::string VolumeKey(AudioMixerGroupType type) { return "audio_volumn_" + ToString(type); }
// A value outside the enumeration shares the SFX entry, as it shares its mixer names.
size_t Slot(AudioMixerGroupType type) {
    const int index = static_cast<int>(type);
    return static_cast<size_t>(
        index >= 0 && index < kGroupCount ? index : static_cast<int>(AudioMixerGroupType::SFX));
}
}  // namespace

bool HjAudioSettings::IsOn(AudioMixerGroupType type) {
    return foundation::PlayerPrefsExtension::GetBool(OnKey(type), true);
}

void HjAudioSettings::SetOn(AudioMixerGroupType type, bool value) {
    foundation::PlayerPrefsExtension::SetBool(OnKey(type), value);
    OnChangeAudioState.Invoke(type);
}

void HjAudioSettings::Toggle(AudioMixerGroupType type) { SetOn(type, !IsOn(type)); }

float HjAudioSettings::GetVolumn(AudioMixerGroupType type) {
    // Switching off leaves the saved volume alone: with 0.6 saved, off gives 0 and on gives 0.6
    // again.
    if (!IsOn(type)) return 0.f;
    return GetSavedVolumn(type);
}

float HjAudioSettings::GetSavedVolumn(AudioMixerGroupType type) {
    return foundation::PlayerPrefsExtension::GetFloat(VolumeKey(type), GetDefault(type), 0.f, 1.f);
}

void HjAudioSettings::SetVolumn(AudioMixerGroupType type, float value) {
    engine::PlayerPrefs::SetFloat(VolumeKey(type), value);
    OnChangeAudioVolumn.Invoke(type);
}

void HjAudioSettings::SetDefault(AudioMixerGroupType type, float value) {
    // Needed before the write, since an empty list has no slot to index.
    InitDefault();
    defaultVolums[Slot(type)] = value;
}

float HjAudioSettings::GetDefault(AudioMixerGroupType type) {
    InitDefault();
    return defaultVolums[Slot(type)];
}

void HjAudioSettings::InitDefault() {
    // Empty means not filled yet, so after ResetDefaults the next access puts 1 back in every
    // slot.
    if (defaultVolums.empty()) defaultVolums.assign(kGroupCount, 1.f);
}

}  // namespace HjExtension::Audio
