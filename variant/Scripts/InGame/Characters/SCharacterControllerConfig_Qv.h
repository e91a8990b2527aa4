#pragma once

#include <memory>

#include "foundation/Scripts/Extensions/CastConfig.h"
#include "variant/Scripts/InGame/Characters/ClimbConfig.h"

namespace SCharacter {

// The tuning of the single-class controller, set on the asset. MinFallVelocity is the terminal vertical
// speed, so it is negative. CanClimb is kept for the asset's authors; the controller's own flag decides.
struct SCharacterControllerConfig_Qv {
    using Ptr = std::shared_ptr<const SCharacterControllerConfig_Qv>;

    bool CanClimb = false;
    bool OnlyClimbWhileFalling = false;
    bool CanClimbLadder = false;
    float Gravity = 0.f;
    float MinFallVelocity = 0.f;
    float EdgeFallFactor = 0.f;
    float NoSlipDistance = 0.f;
    float EnvReduceSpeed = 0.f;
    float ClimbLadderUpSpeed = 0.f;
    SCharacter::ClimbConfig ClimbConfig;
    foundation::CastConfig LadderCast;
    foundation::CastConfig GroundCast;
};

}  // namespace SCharacter
