#pragma once

#include "character_template/Scripts/CharacterAbility/CharacterMoveBaseQx.h"
#include "character_template/Scripts/Ultilities/VectorMathQx.h"

// A forced move (knock-back, stun): enabled by its owner, placed before the other movement abilities so it
// wins while it runs; a zero direction holds the character still.
class CharacterMoveForce : public SimpleCharacter::CharacterMoveBaseQx {
public:
    engine::Vector3 direction;

    bool IsValid() const override { return true; }
    engine::Vector3 GetMoveVelocity() const override { return SimpleCharacter::SafeNormalized(direction); }
};
