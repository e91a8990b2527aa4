/*
 * Moves the keeper about between chases: entering picks a destination at once, and after that each
 * frame either hands over to the chase or picks a new point when the timer fires.
 */
#include "game/Gameplay/Worker/Keeper/PatrolStateBrk_Qv.h"

#include "engine/core/Time.h"
#include "foundation/Scripts/Extensions/RandomExtension.h"
#include "game/Gameplay/Worker/Generator/SquareZoneBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/ChaseStateBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"

namespace Keeper {

void PatrolStateBrk_Qv::OnCreated() {
    changePositionTimer = foundation::RandomCooldownTimer(Owner()->PatrolDelayTime);
}

void PatrolStateBrk_Qv::Enter() {
    timeToSleep = engine::Time::time() + foundation::RandomExtension::Random(Owner()->MinTimeToSleep);
    ChangePosition();
}

void PatrolStateBrk_Qv::ChangePosition() {
    game::WorkerKeeperBrk_Qv& keeper = *Owner();
    // Without a zone or an agent no new destination is given.
    if (!keeper.PatrolZone || !keeper.AgentController) return;
    keeper.AgentController->SetDestination(keeper.PatrolZone->RandPosition());
}

void PatrolStateBrk_Qv::HandleLogic() {
    game::WorkerKeeperBrk_Qv& keeper = *Owner();
    // Checked before the timer, so a frame that starts a chase does not also send the agent to a
    // random point.
    if (keeper.CanChaseTarget()) {
        stateMachine->ChangeState<ChaseStateBrk_Qv>();
        return;
    }
    if (changePositionTimer.Call()) ChangePosition();
}

}  // namespace Keeper
