/*
 * Each logic step either leaves for idle, when the chase target is missing or knocked out, or
 * sends the bot towards him and attacks once GoTo reports him in reach.
 */
#include "variant/Scripts/InGame/Characters/AttackState_Qv.h"

#include "engine/core/Transform.h"
#include "variant/Scripts/InGame/Characters/IdleState_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"

namespace variant {

void AttackState_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBot_Qv& bot = *Owner();
    Player_Qv* player = bot.ChasePlayer();
    if (!player || player->IsKnockedOut) {
        stateMachine->ChangeState<IdleState_Qv>();
        return;
    }
    // GoTo is asked first, so the bot goes on following during an attack; isAttacking only holds
    // back a second one.
    if (bot.GoTo(player->transform().position(), bot.AttackRange) && !bot.isAttacking) bot.Attack(*player);
}

}  // namespace variant
