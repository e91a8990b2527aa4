#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Where a camera stands and where it looks.
struct CameraPose {
    Vector3 position;
    Quaternion rotation;
};

}  // namespace engine
