#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BaseState.h"

namespace game {

class PlayerBotBrk_Qv;
class WorkerBrk_Qv;
class WorkerSlotBrk_Qv;

namespace StealBot {

// Goes for a field worker the bot may buy and takes it.
class BuyStateBrk_Qv : public foundation::BaseState<PlayerBotBrk_Qv> {
public:
    engine::Ref<WorkerBrk_Qv> buyingWorker;

    void Enter() override;
    void HandleLogic() override;
    // Keeps the target while it is still on the field, else picks another one (none when none is left).
    void RefreshWorker();
};

}  // namespace StealBot
}  // namespace game
