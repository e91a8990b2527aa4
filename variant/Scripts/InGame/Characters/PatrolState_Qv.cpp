/*
 * Picks a bot's next task by testing its wishes each logic step; the first that holds wins and the
 * later ones are not asked. A knocked-out bot decides nothing. With no task, the bot wanders at
 * random intervals.
 */
#include "variant/Scripts/InGame/Characters/PatrolState_Qv.h"

#include "variant/Scripts/InGame/Characters/AttackState_Qv.h"
#include "variant/Scripts/InGame/Characters/BuyState_Qv.h"
#include "variant/Scripts/InGame/Characters/LockBaseState_Qv.h"
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/StealState_Qv.h"

namespace variant {

void PatrolState_Qv::OnCreated() {
    changePositionTimer = foundation::RandomCooldownTimer(Owner()->PatrolDelayTime);
    changePositionTimer.SetNextTime(0.f);  // the first walk starts on the first frame of patrol
}

void PatrolState_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBot_Qv& bot = *Owner();
    if (bot.isKnockedOut) return;
    if (bot.NeedLockBase()) {
        stateMachine->ChangeState<LockBaseState_Qv>();
    } else if (bot.ChasePlayer() && !bot.freezeAfterBreakLock()) {
        // The freeze after an unlock keeps the bot from chasing, but does not hold back stealing
        // or buying.
        stateMachine->ChangeState<AttackState_Qv>();
    } else if (bot.CanStealPlayer()) {
        stateMachine->ChangeState<StealState_Qv>();
    } else if (bot.NeedBuy) {
        stateMachine->ChangeState<BuyState_Qv>();
    } else {
        bot.CheckResetPosition();
        // RandomMove without a center picks around the world origin, not around the bot.
        if (changePositionTimer.Call() && bot.AgentController) bot.AgentController->RandomMove();
    }
}

}  // namespace variant
