#pragma once

#include "foundation/Scripts/Common/BaseState.h"

namespace game {

class PlayerBotBrk_Qv;
class WorkerBrk_Qv;
class WorkerSlotBrk_Qv;

namespace StealBot {

// Carries the held worker to the own house's steal point and delivers it there.
class BringBackStateBrk_Qv : public foundation::BaseState<PlayerBotBrk_Qv> {
public:
    void HandleLogic() override;
};

}  // namespace StealBot
}  // namespace game
