/*
 * Polls the owner's isKnockedOut each logic step; the bot's own push recovery clears the flag, not
 * this state.
 */
#include "variant/Scripts/InGame/Characters/IdleState_Qv.h"

#include "variant/Scripts/InGame/Characters/PatrolState_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"

namespace variant {

void IdleState_Qv::HandleLogic() {
    BaseState::HandleLogic();
    if (!Owner()->isKnockedOut) stateMachine->ChangeState<PatrolState_Qv>();
}

}  // namespace variant
