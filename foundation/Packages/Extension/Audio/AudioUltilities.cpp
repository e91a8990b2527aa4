/*
 * Maps a mixer group to the names its mixer knows it by and turns a linear volume into decibels,
 * with no state kept between calls.
 */
#include "foundation/Packages/Extension/Audio/AudioUltilities.h"

#include <cmath>

namespace HjExtension::Audio {

std::string AudioUltilities::GetMixerGroupName(AudioMixerGroupType type) {
    switch (type) {
        case AudioMixerGroupType::Master:
            return "Master";
        case AudioMixerGroupType::BgMusic:
            return "BgMusic";
        default:
            return "Sfx";
    }
}

std::string AudioUltilities::GetVolumnParamName(AudioMixerGroupType type) {
    switch (type) {
        case AudioMixerGroupType::Master:
            return "MasterVolume";
        case AudioMixerGroupType::BgMusic:
            return "BgMusicVolume";
        default:
            return "SfxVolume";
    }
}

// The small addend keeps log10 away from 0; halving the volume costs about 6 dB, so 0.5 gives
// roughly -6.
float AudioUltilities::GetDbValue(float value) { return 20.f * std::log10(value + 0.000001f); }

}  // namespace HjExtension::Audio
