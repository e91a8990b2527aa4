#pragma once

#include "engine/math/Vector3.h"
#include "foundation/Scripts/Extensions/GestureExtension.h"

namespace HjExtension {

// The twin of GestureExtension used by the camera's touch panel; the same answers.
class GestureExtensionQx_Qv {
public:
    static engine::Vector3 GetFingerPosition(int id) { return GestureExtension::GetFingerPosition(id); }
    static engine::Vector3 TouchPosition() { return GestureExtension::TouchPosition(); }
    static bool IsPointerOverGameObject() { return false; }
};

}  // namespace HjExtension
