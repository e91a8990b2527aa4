/*
 * Adds the radius of the swept sphere to the shared cast settings.
 */
#pragma once

#include "character_template/Scripts/Ultilities/CastConfig.h"

namespace SimpleCharacter {

struct SphereCastConfig : CastConfig {
    float Radius = 1.f;
};

}  // namespace SimpleCharacter
