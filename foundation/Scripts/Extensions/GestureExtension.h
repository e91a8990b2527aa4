#pragma once

#include "engine/math/Vector3.h"

namespace HjExtension {

// Screen positions of the touches of this frame, as 3D points with z = 0.
class GestureExtension {
public:
    // The touch with that finger id; (0, 0, 0) when no touch has it.
    static engine::Vector3 GetFingerPosition(int id);
    // The first touch; (0, 0, 0) when there is none.
    static engine::Vector3 TouchPosition();
    // There is no mouse-over-object query on these platforms: always false.
    static bool IsPointerOverGameObject() { return false; }
};

}  // namespace HjExtension
