#pragma once

#include "engine/core/Component.h"

namespace engine {

// Draws its object's mesh (state only).
class MeshRenderer : public Component {};

}  // namespace engine
