/*
 * Attaches the get-money manager to the object it is given and sets its delay timer to one second.
 */
#include "content/Builders/BonusMoney.h"

#include "engine/core/GameObject.h"
#include "game/GUI/BonusMoneyManagerBrk_Qv.h"

namespace content {

void AddBonusMoneyManager(engine::GameObject& managers) {
    auto& manager = managers.AddComponent<game::BonusMoneyManagerBrk_Qv>();
    manager.delayTimer.timeDelay = 1.f;
}

}  // namespace content
