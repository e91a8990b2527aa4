/*
 * Puts the keeper to sleep on entry and undoes that on exit. In between, each frame compares the
 * clock with the wake time drawn on entry and with the keeper's last WakeUp call.
 */
#include "game/Gameplay/Worker/Keeper/SleepStateBrk_Qv.h"

#include "engine/core/Time.h"
#include "foundation/Scripts/Extensions/RandomExtension.h"
#include "game/Gameplay/Worker/Keeper/PatrolStateBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"

namespace Keeper {

void SleepStateBrk_Qv::Enter() {
    game::WorkerKeeperBrk_Qv& keeper = *Owner();
    if (keeper.AgentController) keeper.AgentController->SetDestination(sleepPoint);
    keeper.SetSleep(true);
    timeToWakeUp = engine::Time::time() + foundation::RandomExtension::Random(keeper.SleepTime);
    if (keeper.AgentController) keeper.AgentController->StopMove();
}

void SleepStateBrk_Qv::HandleLogic() {
    const game::WorkerKeeperBrk_Qv& keeper = *Owner();
    const float now = engine::Time::time();
    // A WakeUp call holds for one second: made at 20.0, it ends the sleep on a frame before 21.0.
    // The initial -1000 keeps this test false at the start.
    if (now - keeper.LastTimeWakeUp < 1.f || now >= timeToWakeUp)
        stateMachine->ChangeState<PatrolStateBrk_Qv>();
}

void SleepStateBrk_Qv::Exit() {
    game::WorkerKeeperBrk_Qv& keeper = *Owner();
    keeper.SetSleep(false);
    keeper.ResetTimeSleep();
}

}  // namespace Keeper
