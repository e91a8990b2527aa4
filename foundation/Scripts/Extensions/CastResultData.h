/*
 * Holds one cast's outcome; read Hit only when IsHit is true.
 */
#pragma once

#include "engine/physics/RaycastHit.h"

namespace foundation {

struct CastResultData {
    engine::RaycastHit Hit;
    bool IsHit = false;
};

}  // namespace foundation
