/*
 * Passes entering and leaving on as true and false through one callback slot, and drops them while
 * it is empty.
 */
#include "game/Gameplay/Worker/Keeper/BossZone.h"

namespace game {

void BossZone::OnCharacterEnter(engine::CharacterController& /*character*/) {
    if (OnPlayerEnterZone) OnPlayerEnterZone(true);
}

void BossZone::OnCharacterExit(engine::CharacterController& /*character*/) {
    if (OnPlayerEnterZone) OnPlayerEnterZone(false);
}

}  // namespace game
