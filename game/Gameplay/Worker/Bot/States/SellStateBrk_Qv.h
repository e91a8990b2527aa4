#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BaseState.h"

namespace game {

class PlayerBotBrk_Qv;
class WorkerBrk_Qv;
class WorkerSlotBrk_Qv;

namespace StealBot {

// Empties one seated slot of the own house to make room.
class SellStateBrk_Qv : public foundation::BaseState<PlayerBotBrk_Qv> {
public:
    engine::Ref<WorkerSlotBrk_Qv> sellSlot;

    void Enter() override;
    void HandleLogic() override;
};

}  // namespace StealBot
}  // namespace game
