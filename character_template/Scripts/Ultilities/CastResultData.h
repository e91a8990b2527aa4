/*
 * Pairs a cast's hit details with whether it hit; read `Hit` only when `IsHit` is true.
 */
#pragma once

#include "engine/physics/RaycastHit.h"

namespace SimpleCharacter {

struct CastResultData {
    engine::RaycastHit Hit;
    bool IsHit = false;
};

}  // namespace SimpleCharacter
