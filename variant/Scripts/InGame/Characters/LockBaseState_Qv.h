#pragma once

#include "foundation/Scripts/Common/BaseState.h"

namespace variant {

class PlayerBot_Qv;

// Walks to the house's lock and locks it once less than half a second of the old lock is left.
class LockBaseState_Qv : public foundation::BaseState<PlayerBot_Qv> {
public:
    void HandleLogic() override;
};

}  // namespace variant
