/*
 * It is valid at all times, so it writes a zero velocity and locks the movement group whenever it
 * is processed.
 */
#pragma once

#include "character_template/Scripts/CharacterAbility/CharacterMoveBaseQx.h"

namespace SimpleCharacter {

// Holds the character still.
class CharacterStandQx : public CharacterMoveBaseQx {
public:
    bool IsValid() const override { return true; }
    engine::Vector3 GetMoveVelocity() const override { return engine::Vector3::zero; }
};

}  // namespace SimpleCharacter
