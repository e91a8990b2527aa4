#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// The result of a navigation mesh sample or ray cast. A failed sample leaves `position` at infinity.
struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = 0.f;
    int mask = 0;
    bool hit = false;
};

}  // namespace engine
