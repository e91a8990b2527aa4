#pragma once

#include "engine/camera/Camera.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace HjExtension {

class CanvasUIExtension {
public:
    // Sets the sprite, then sizes the image to it.
    static void SetSprite(engine::Image& image, const engine::Sprite& sprite);
    // Keeps red, green and blue.
    static void SetAlpha(engine::Graphic& graphic, float alpha);
    static void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
    // Moves the pivot without moving the rectangle; nothing for a missing rectangle.
    static void SetPivot(engine::RectTransform* rect, engine::Vector2 pivot);
    // The anchored position of the world point on a full-screen canvas whose anchors are centred.
    static engine::Vector2 ConvertToCanvasAnchorPos(const engine::Vector3& worldPosition,
                                                    const engine::Camera& camera,
                                                    const engine::RectTransform& canvasRect);
};

}  // namespace HjExtension
