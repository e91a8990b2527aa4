/*
 * Sends the bot to patrol on the first logic run that finds it no longer knocked out.
 */
#include "game/Gameplay/Worker/Bot/States/IdleStateBrk_Qv.h"

#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/PatrolStateBrk_Qv.h"

namespace game::StealBot {

void IdleStateBrk_Qv::HandleLogic() {
    BaseState::HandleLogic();
    if (!Owner()->isKnockedOut) stateMachine->ChangeState<PatrolStateBrk_Qv>();
}

}  // namespace game::StealBot
