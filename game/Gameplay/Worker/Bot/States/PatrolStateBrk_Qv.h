#pragma once

#include "foundation/Scripts/Common/BaseState.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"

namespace game {

class PlayerBotBrk_Qv;
class WorkerBrk_Qv;
class WorkerSlotBrk_Qv;

namespace StealBot {

// The decision point: lock, steal, buy, or wander and now and then go home.
class PatrolStateBrk_Qv : public foundation::BaseState<PlayerBotBrk_Qv> {
public:
    foundation::RandomCooldownTimer changePositionTimer;

    void OnCreated() override;
    void HandleLogic() override;
};

}  // namespace StealBot
}  // namespace game
