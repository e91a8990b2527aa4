#pragma once

#include <memory>

#include "engine/physics/LayerMask.h"

namespace variant {

// The variant player's tuning, with the values a new asset gets. Landing velocities are vertical
// velocities at touch-down, so negative: a landing at or below a threshold is of that kind. The fields
// the player does not read are kept for the asset's authors.
struct PlayerConfig_Qv {
    using Ptr = std::shared_ptr<const PlayerConfig_Qv>;

    float HardLandingVelocity = 0.f;
    float NormalLandingVelocity = 0.f;
    float JumpForce = 0.f;
    float HighJumpForce = 0.f;  // not read
    float FlyVelocityLerpSpeed = 0.f;
    float BaseFlyVelocity = 0.f;
    float ClimbLadderSpeed = 5.f;
    float VehicleBoostSpeed = 5.f;  // added while a vehicle is on
    int BaseMoveSpeed = 5;
    int BaseSlowSpeed = 5;          // not read
    float ActionMoveSpeed = 5.f;    // not read
    float BoostSpeedValue = 10.f;   // added during speed-up
    float CarrySpeedPercent = 0.f;  // the move speed's factor while a worker is carried
    float SpeedUpAnimatorSpeed = 0.f;
    bool CanGlide = false;        // not read
    float GlidingGravity = 10.f;  // not read
    float MaxTimeGlide = 10.f;    // not read
    float TimeWaitDance = 0.f;    // not read
    float AttackRange = 0.f;      // the spin attack's radius
    engine::LayerMask AttackLayer;
    float KnockBackForce = 0.f;  // not read
};

}  // namespace variant
