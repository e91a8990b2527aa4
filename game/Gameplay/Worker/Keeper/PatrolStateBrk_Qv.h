#pragma once

#include "foundation/Scripts/Common/BaseState.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"

namespace game {
class WorkerKeeperBrk_Qv;
}

namespace Keeper {

// Walks to a random point of the patrol zone after each random delay, until there is a target to chase.
class PatrolStateBrk_Qv : public foundation::BaseState<game::WorkerKeeperBrk_Qv> {
public:
    float timeToSleep = 0.f;
    foundation::RandomCooldownTimer changePositionTimer;

    void OnCreated() override;
    void Enter() override;
    void HandleLogic() override;
    void ChangePosition();
};

}  // namespace Keeper
