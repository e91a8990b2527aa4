/*
 * Sets local x each frame to anchorPosition.x minus half the rect's width, so it follows resizing:
 * 30 with width 200 gives -70.
 */
#include "game/Gameplay/World/AnchorObjectBrk_Qv.h"

#include "engine/core/GameObject.h"

namespace game {

void AnchorObjectBrk_Qv::Update() {
    if (!rect) return;
    engine::Vector3 local = transform().localPosition();
    local.x = anchorPosition.x - 0.5f * rect->rect().width;
    transform().SetLocalPosition(local);
}

}  // namespace game
