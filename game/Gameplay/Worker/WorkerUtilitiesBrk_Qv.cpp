/*
 * Builds the cooldown timer from baseTime at start and polls it on each check, whatever the worker
 * data.
 */
#include "game/Gameplay/Worker/WorkerUtilitiesBrk_Qv.h"

namespace game {

void WorkerUtilitiesBrk_Qv::Start() {
    timer = foundation::FixedCooldownTimer(baseTime);
    timer.ResetNextTime();
}

void WorkerUtilitiesBrk_Qv::CheckShowMissWorker(const WorkerDataBrk_Qv& /*data*/) { timer.Call(); }

}  // namespace game
