#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Where a camera stands, where it looks and how wide it sees (full vertical angle, degrees).
struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.f;
};

}  // namespace engine
