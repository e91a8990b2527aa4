#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/Packages/Extension/Audio/AudioMixerGroupType.h"

namespace HjExtension::Audio {

// The saved switch ("is_audio_on_" + group) and volume ("audio_volumn_" + group) of each mixer group.
class HjAudioSettings {
public:
    static inline std::vector<float> defaultVolums;
    static inline engine::Event<AudioMixerGroupType> OnChangeAudioState;
    static inline engine::Event<AudioMixerGroupType> OnChangeAudioVolumn;

    static bool IsOn(AudioMixerGroupType type);
    static void SetOn(AudioMixerGroupType type, bool value);
    static void Toggle(AudioMixerGroupType type);
    // 0 while the group is switched off; else the saved volume, the group's default when none is saved.
    static float GetVolumn(AudioMixerGroupType type);
    static void SetVolumn(AudioMixerGroupType type, float value);
    static void SetDefault(AudioMixerGroupType type, float value);

    // Forgets the default volumes (a fresh launch).
    static void ResetDefaults() { defaultVolums.clear(); }

private:
    // The saved volume whether or not the group is on (what switching it on brings back).
    static float GetSavedVolumn(AudioMixerGroupType type);
    static float GetDefault(AudioMixerGroupType type);
    static void InitDefault();
};

}  // namespace HjExtension::Audio
