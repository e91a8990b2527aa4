/*
 * Writes the stealing cap, wave timer and earnings threshold into a world manager that already
 * exists; a timer set there before is replaced.
 */
#include "content/Builders/BotStealing.h"

#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"

namespace content {

void SetUpBotStealing(game::WorldManagerBrk_Qv& manager) {
    manager.maxBotSteal = 2;
    manager.updateStealTimer = foundation::RandomCooldownTimer(15.f, 30.f);
    manager.stealThreshold = foundation::BigNumber(0.0);
}

}  // namespace content
