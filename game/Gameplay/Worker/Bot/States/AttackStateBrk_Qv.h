#pragma once

#include "foundation/Scripts/Common/BaseState.h"

namespace game {

class PlayerBotBrk_Qv;
class WorkerBrk_Qv;
class WorkerSlotBrk_Qv;

namespace StealBot {

// Follows the player the bot chases; nothing in this game sends a bot here.
class AttackStateBrk_Qv : public foundation::BaseState<PlayerBotBrk_Qv> {
public:
    void HandleLogic() override;
};

}  // namespace StealBot
}  // namespace game
