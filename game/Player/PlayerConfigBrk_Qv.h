#pragma once

#include <memory>

namespace game {

// The player's designer settings. Fall velocities are negative: a landing at or below a threshold is of
// that kind. The live player reads the landing thresholds, the jump force, both speeds and the attack
// layers; the rest are kept for the designer's other characters.
struct PlayerConfigBrk_Qv {
    using Ptr = std::shared_ptr<const PlayerConfigBrk_Qv>;

    float HardLandingVelocity = -20.f;
    float NormalLandingVelocity = -10.f;
    float JumpForce = 12.f;
    float HighJumpForce = 20.f;
    float FlyVelocityLerpSpeed = 5.f;
    float BaseFlyVelocity = 5.f;
    float ClimbLadderSpeed = 3.f;
    float VehicleBoostSpeed = 10.f;
    int BaseMoveSpeed = 5;
    int BaseSlowSpeed = 5;
    float ActionMoveSpeed = 2.f;
    float BoostSpeedValue = 1.5f;
    float CarrySpeedPercent = 1.f;
    float SpeedUpAnimatorSpeed = 1.5f;
    bool CanGlide = false;
    float GlidingGravity = -2.f;
    float MaxTimeGlide = 2.f;
    float TimeWaitDance = 10.f;
    float AttackRange = 2.f;
    int AttackLayer = 0;
    float KnockBackForce = 10.f;
    float KnockJumpFoce = 10.f;
    float StealHouseSpeed = 5.f;
};

}  // namespace game
