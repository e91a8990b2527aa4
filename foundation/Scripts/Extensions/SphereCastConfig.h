/*
 * Adds a sphere radius, zero unless set, to the shared cast settings.
 */
#pragma once

#include "foundation/Scripts/Extensions/CastConfig.h"

namespace foundation {

struct SphereCastConfig : CastConfig {
    float Radius = 0.f;
};

}  // namespace foundation
