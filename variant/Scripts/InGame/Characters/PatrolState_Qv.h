#pragma once

#include "foundation/Scripts/Common/BaseState.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"

namespace variant {

class PlayerBot_Qv;

// Every bot's hub: lock the house, attack, steal, buy, in that order of priority; else wander and now and
// then be warped home.
class PatrolState_Qv : public foundation::BaseState<PlayerBot_Qv> {
public:
    foundation::RandomCooldownTimer changePositionTimer;  // the pause between two random walks

    void OnCreated() override;
    void HandleLogic() override;
};

}  // namespace variant
