/*
 * Advances the texture offset of the line's material every frame, using the renderer that Start
 * finds on the same object.
 */
#include "game/Gameplay/World/LineOffsetAnimationBrk_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void LineOffsetAnimationBrk_Qv::Start() { line = GetComponent<engine::LineRenderer>(); }

void LineOffsetAnimationBrk_Qv::Update() {
    if (!line) return;
    const engine::MaterialPtr material = line->material();
    if (!material) return;
    engine::Vector2 offset = material->mainTextureOffset();
    // Scaled by frame time, so at speed 1 the offset grows by 1 a second at any frame rate.
    offset.x += speed * engine::Time::deltaTime();
    material->SetMainTextureOffset(offset);
}

}  // namespace game
