#pragma once

#include <string>

#include "foundation/Packages/Extension/Audio/AudioMixerGroupType.h"

namespace HjExtension::Audio {

// Names of the mixer's groups and exposed volume parameters; any value outside the enumeration is SFX.
class AudioUltilities {
public:
    static std::string GetMixerGroupName(AudioMixerGroupType type);
    static std::string GetVolumnParamName(AudioMixerGroupType type);
    // 20 × log10(value + 0.000001): 1 gives about 0 dB, 0 gives -120 dB.
    static float GetDbValue(float value);
};

}  // namespace HjExtension::Audio
