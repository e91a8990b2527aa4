#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws its object's mesh (state only).
class MeshRenderer : public Renderer {};

}  // namespace engine
