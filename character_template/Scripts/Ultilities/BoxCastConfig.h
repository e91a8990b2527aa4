/*
 * Adds a box's full edge lengths to the shared cast settings; the casting code halves them.
 */
#pragma once

#include "character_template/Scripts/Ultilities/CastConfig.h"

namespace SimpleCharacter {

struct BoxCastConfig : CastConfig {
    engine::Vector3 BoxSize{1.f, 1.f, 1.f};
};

}  // namespace SimpleCharacter
