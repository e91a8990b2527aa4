/*
 * Stateless helpers that write straight to the UI or sprite object passed in, plus a conversion
 * from world space to canvas space.
 */
#include "foundation/Scripts/Extensions/CanvasUIExtension.h"

#include "engine/core/Transform.h"

namespace HjExtension {

void CanvasUIExtension::SetSprite(engine::Image& image, const engine::Sprite& sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
}

void CanvasUIExtension::SetAlpha(engine::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

void CanvasUIExtension::SetAlpha(engine::SpriteRenderer& renderer, float alpha) { renderer.color.a = alpha; }

void CanvasUIExtension::SetPivot(engine::RectTransform* rect, engine::Vector2 pivot) {
    if (!rect) return;
    const engine::Vector2 size = rect->rect().size();
    const engine::Vector2 old = rect->pivot();
    rect->SetPivot(pivot);
    // The position is read after the pivot change and then shifted by size times the pivot change.
    // With width 100 and pivot x going from 0 to 0.5, x grows by 50.
    engine::Vector3 p = rect->transform().localPosition();
    p.x -= size.x * (old.x - pivot.x);
    p.y -= size.y * (old.y - pivot.y);
    rect->transform().SetLocalPosition(p);
}

engine::Vector2 CanvasUIExtension::ConvertToCanvasAnchorPos(const engine::Vector3& worldPosition,
                                                            const engine::Camera& camera,
                                                            const engine::RectTransform& canvasRect) {
    const engine::Vector3 v = camera.WorldToViewportPoint(worldPosition);
    const engine::Vector2 size = canvasRect.sizeDelta();
    // Viewport coordinates run from 0 to 1, so half the size is subtracted to measure from the
    // centre: 0.75 on a width of 1920 gives 1440 - 960 = 480.
    return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

}  // namespace HjExtension
