#pragma once

#include "character_template/Scripts/Ultilities/CastConfig.h"
#include "engine/resources/ScriptableObject.h"

namespace SimpleCharacter {

// Tuning of a character's vertical motion and capsule, shared by the characters that use it.
class CharacterConfigsQx : public engine::ScriptableObject {
public:
    float Gravity = 20.f;           // units/s^2
    float MinFallVelocity = -30.f;  // terminal vertical velocity
    float EdgeFallFactor = 0.f;
    float NoSlipDistance = 0.3f;
    float NormalHeight = 2.f;
    float CrouchHeight = 1.f;
    CastConfig GroundCast;
};

}  // namespace SimpleCharacter
