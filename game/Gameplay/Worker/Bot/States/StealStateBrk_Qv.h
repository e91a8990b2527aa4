#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BaseState.h"

namespace game {

class PlayerBotBrk_Qv;
class WorkerBrk_Qv;
class WorkerSlotBrk_Qv;

namespace StealBot {

// Robs a slot of the player's house.
class StealStateBrk_Qv : public foundation::BaseState<PlayerBotBrk_Qv> {
public:
    engine::Ref<WorkerSlotBrk_Qv> stealingSlot;

    void HandleLogic() override;
    void RefreshSlot();
};

}  // namespace StealBot
}  // namespace game
