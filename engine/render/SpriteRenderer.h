#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Draws a sprite in the world, tinted by `color` (state only).
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
