/*
 * Steers the keeper while it chases. HandleLogic, called from the keeper's Update, drops back to
 * patrol or sends the agent to the target's current position, then asks the keeper to attack once
 * it is near enough.
 */
#include "game/Gameplay/Worker/Keeper/ChaseStateBrk_Qv.h"

#include "foundation/Scripts/Extensions/Vector3Extension.h"
#include "game/Gameplay/Worker/Keeper/PatrolStateBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"

namespace Keeper {

void ChaseStateBrk_Qv::HandleLogic() {
    game::WorkerKeeperBrk_Qv& keeper = *Owner();
    if (!keeper.CanChaseTarget()) {
        stateMachine->ChangeState<PatrolStateBrk_Qv>();
        return;
    }
    // ChaseTarget can be null, so it is dereferenced only after CanChaseTarget has passed.
    game::IStealer& target = *keeper.ChaseTarget();
    const engine::Vector3 targetPosition = target.GetPosition();
    if (keeper.AgentController) keeper.AgentController->SetDestination(targetPosition);
    if (keeper.IsAttacking) return;
    if (HjExtension::Vector3Extension::IsInRange(keeper.transform().position(), targetPosition,
                                                 keeper.AttackRange)) {
        keeper.Attack(target);
    }
}

}  // namespace Keeper
