#pragma once

#include <string>

namespace HjExtension::Audio {

// The three mixer groups. The value names are part of saved keys ("is_audio_on_SFX").
enum class AudioMixerGroupType { Master = 0, BgMusic = 1, SFX = 2 };

// "Master", "BgMusic", "SFX"; the number itself for a value outside the enumeration.
std::string ToString(AudioMixerGroupType type);

}  // namespace HjExtension::Audio
