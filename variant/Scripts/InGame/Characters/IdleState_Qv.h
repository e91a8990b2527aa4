#pragma once

#include "foundation/Scripts/Common/BaseState.h"

namespace variant {

class PlayerBot_Qv;

// Waits out a knock-out, then back to patrol.
class IdleState_Qv : public foundation::BaseState<PlayerBot_Qv> {
public:
    void HandleLogic() override;
};

}  // namespace variant
