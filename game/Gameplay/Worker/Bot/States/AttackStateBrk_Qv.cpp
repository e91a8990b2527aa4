/*
 * Chases a player, choosing stealingPlayer over attackingPlayer, and goes to idle once there is no
 * target or the target is knocked out.
 */
#include "game/Gameplay/Worker/Bot/States/AttackStateBrk_Qv.h"

#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/IdleStateBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game::StealBot {

void AttackStateBrk_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBotBrk_Qv& bot = *Owner();
    PlayerBrk_Qv* target = bot.stealingPlayer ? bot.stealingPlayer.get() : bot.attackingPlayer.get();
    if (!target || target->IsKnockedOut) {
        stateMachine->ChangeState<IdleStateBrk_Qv>();
        return;
    }
    // The destination is set again on each run because the target moves.
    bot.MoveTo(target->transform().position(), 0.f);
}

}  // namespace game::StealBot
