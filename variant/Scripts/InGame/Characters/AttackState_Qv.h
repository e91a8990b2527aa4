#pragma once

#include "foundation/Scripts/Common/BaseState.h"

namespace variant {

class PlayerBot_Qv;

// Runs at the chase target and hits him once in reach; idles once he is gone or knocked out.
class AttackState_Qv : public foundation::BaseState<PlayerBot_Qv> {
public:
    void HandleLogic() override;
};

}  // namespace variant
