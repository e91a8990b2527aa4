#pragma once

#include "engine/math/Vector3.h"
#include "foundation/Scripts/Common/BaseState.h"

namespace game {
class WorkerKeeperBrk_Qv;
}

namespace Keeper {

// Sleeps at its point until its wake time, or until woken. Nothing in the game enters it.
class SleepStateBrk_Qv : public foundation::BaseState<game::WorkerKeeperBrk_Qv> {
public:
    float timeToWakeUp = 0.f;
    engine::Vector3 sleepPoint;

    void Enter() override;
    void HandleLogic() override;
    void Exit() override;
};

}  // namespace Keeper
