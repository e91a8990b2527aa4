/*
 * Picks the bot's next job and lets it wander while there is none. The order of the branches is
 * the priority: locking before stealing, stealing before buying, and at most one is entered per
 * run.
 */
#include "game/Gameplay/Worker/Bot/States/PatrolStateBrk_Qv.h"

#include "game/Gameplay/Worker/Bot/NavmeshAgentControllerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/BuyStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/LockBaseStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/StealStateBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"

namespace game::StealBot {

void PatrolStateBrk_Qv::OnCreated() {
    // Built here because the delay range comes from the owner.
    changePositionTimer = foundation::RandomCooldownTimer(Owner()->PatrolDelayTime);
    changePositionTimer.SetNextTime(0.f);  // the first walk starts on the first frame of patrol
}

void PatrolStateBrk_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBotBrk_Qv& bot = *Owner();
    // A knocked-out bot stays in patrol without choosing anything until it recovers.
    if (bot.isKnockedOut) return;
    if (bot.NeedLockBase()) {
        stateMachine->ChangeState<LockBaseStateBrk_Qv>();
    } else if (bot.CanStealPlayer()) {
        stateMachine->ChangeState<StealStateBrk_Qv>();
    } else if (bot.NeedBuy && bot.HasBuyableWorker()) {
        stateMachine->ChangeState<BuyStateBrk_Qv>();
    } else {
        bot.CheckResetPosition();
        if (changePositionTimer.CanCall()) {
            // A new point is chosen when the delay ends, whether or not the last one was reached.
            changePositionTimer.ResetNextTime();
            if (bot.AgentController) bot.AgentController->RandomMove();
        }
    }
}

}  // namespace game::StealBot
