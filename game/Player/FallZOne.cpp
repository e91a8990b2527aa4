/*
 * Ignores which character entered: the player singleton is what gets moved, so a missing player or
 * an unset point leaves everyone in place.
 */
#include "game/Player/FallZOne.h"

#include "engine/core/Debug.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void FallZOne::OnCharacterEnter(engine::CharacterController& /*character*/) {
    PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!player) return;
    if (!teleportPoint) {
        engine::Debug::LogErrorFormat("[FallZOne] '{}' has no teleport point; the player is not moved",
                                      name());
        return;
    }
    player->SetPosition(*teleportPoint);
}

}  // namespace game
