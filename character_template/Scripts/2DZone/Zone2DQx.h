#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace SimpleCharacter {

// A side-scroller stretch of the world: its own transform is the plane a character moves in, `lookDir`
// the camera's view while inside.
class Zone2DQx : public engine::Component {
public:
    engine::Ref<engine::Transform> lookDir;
    float cameraDistance = 10.f;
};

}  // namespace SimpleCharacter
