#pragma once

#include "foundation/Scripts/Common/BaseState.h"

namespace game {
class WorkerKeeperBrk_Qv;
}

namespace Keeper {

// Follows the target and strikes it once in range; back to patrol when it may no longer be chased.
class ChaseStateBrk_Qv : public foundation::BaseState<game::WorkerKeeperBrk_Qv> {
public:
    void HandleLogic() override;
};

}  // namespace Keeper
