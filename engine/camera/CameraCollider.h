#pragma once

#include "engine/core/Component.h"

namespace engine {

// Beside a virtual camera: keeps it out of walls once the camera is drawn; for now its enabled flag is
// the state the rig switches.
class CameraCollider : public Component {};

}  // namespace engine
