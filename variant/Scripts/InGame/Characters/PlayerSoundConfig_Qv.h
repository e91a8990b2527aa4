#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace variant {

// The variant player's sounds; where one plays, one clip of its list is drawn at random (none for an
// empty list). The footstep rhythm is the effector's own.
struct PlayerSoundConfig_Qv {
    using Ptr = std::shared_ptr<const PlayerSoundConfig_Qv>;
    using Clips = std::vector<engine::AudioClipPtr>;

    float footStepDelayWalk = 0.f;  // not read
    float footStepDelayRun = 0.f;   // not read
    Clips footStepWalkSounds;       // not read
    Clips footStepRunSounds;
    Clips jumpSounds;
    Clips actionSounds;  // all of them at once, on a spin attack
    Clips landingSounds;
    Clips hardLandingSounds;
    Clips climbSounds;
};

}  // namespace variant
