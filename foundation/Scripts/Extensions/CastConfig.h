#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace foundation {

// A cast relative to a transform: offset in its right/up/forward axes, direction in its local space.
struct CastConfig {
    engine::LayerMask Layer;
    float Distance = 0.f;
    engine::Vector3 StartOffset;
    engine::Vector3 Direction;
    engine::Color GizmosColor = engine::Color::white;
};

}  // namespace foundation
