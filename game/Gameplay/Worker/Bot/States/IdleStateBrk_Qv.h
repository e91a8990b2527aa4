#pragma once

#include "foundation/Scripts/Common/BaseState.h"

namespace game {

class PlayerBotBrk_Qv;
class WorkerBrk_Qv;
class WorkerSlotBrk_Qv;

namespace StealBot {

// Waits until the bot is back on its feet.
class IdleStateBrk_Qv : public foundation::BaseState<PlayerBotBrk_Qv> {
public:
    void HandleLogic() override;
};

}  // namespace StealBot
}  // namespace game
