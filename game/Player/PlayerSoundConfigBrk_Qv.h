#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// The player's sounds; one clip of a list is picked at random where a single sound plays.
struct PlayerSoundConfigBrk_Qv {
    using Ptr = std::shared_ptr<const PlayerSoundConfigBrk_Qv>;
    using Clips = std::vector<engine::AudioClipPtr>;

    float footStepDelayWalk = 0.3f;
    float footStepDelayRun = 0.2f;
    Clips footSteps;
    Clips jumpSounds;
    Clips actionSounds;
    Clips landingSounds;
    Clips hardLandingSounds;
    Clips climbSounds;
    engine::AudioClipPtr PunchSound;
    engine::AudioClipPtr StealSuccess;
    engine::AudioClipPtr UpgradeStrength;
};

}  // namespace game
