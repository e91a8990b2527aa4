#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Beside a virtual camera: puts it `cameraDistance` behind its follow target, shifted by
// `shoulderOffset` in the target's own axes, and turned as the target is.
class ThirdPersonFollow : public Component {
public:
    float cameraDistance = 2.f;
    Vector3 shoulderOffset{0.f, 0.f, 0.f};
};

}  // namespace engine
