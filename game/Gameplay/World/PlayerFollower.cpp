/*
 * Copies the player's z from the gameplay manager every frame, with minZ as the floor.
 */
#include "game/Gameplay/World/PlayerFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"

namespace game {

void PlayerFollower::Update() {
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    if (!gameplay) return;
    // With minZ 10, a player at 4 gives 10 and one at 15 gives 15.
    HjExtension::TransformExtension::SetPositionZ(transform(), std::max(gameplay->playerPos.z, minZ));
}

}  // namespace game
