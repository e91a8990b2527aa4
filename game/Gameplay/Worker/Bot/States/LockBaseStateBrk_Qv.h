#pragma once

#include "foundation/Scripts/Common/BaseState.h"

namespace game {

class PlayerBotBrk_Qv;
class WorkerBrk_Qv;
class WorkerSlotBrk_Qv;

namespace StealBot {

// Walks to the own house's lock and tops it up once it has nearly run out.
class LockBaseStateBrk_Qv : public foundation::BaseState<PlayerBotBrk_Qv> {
public:
    void HandleLogic() override;
};

}  // namespace StealBot
}  // namespace game
