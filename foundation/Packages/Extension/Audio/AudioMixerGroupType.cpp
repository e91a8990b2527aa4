/*
 * Names the mixer groups through a switch without a default, so an unlisted value such as 7 falls
 * through and becomes "7".
 */
#include "foundation/Packages/Extension/Audio/AudioMixerGroupType.h"

namespace HjExtension::Audio {

std::string ToString(AudioMixerGroupType type) {
    switch (type) {
        case AudioMixerGroupType::Master:
            return "Master";
        case AudioMixerGroupType::BgMusic:
            return "BgMusic";
        case AudioMixerGroupType::SFX:
            return "SFX";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace HjExtension::Audio
