#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BaseState.h"

namespace variant {

class PlayerBot_Qv;
class WorkerSlot_Qv;

// Makes room: walks to a random seated worker of its own house and discards it; no money moves.
class SellState_Qv : public foundation::BaseState<PlayerBot_Qv> {
public:
    engine::Ref<WorkerSlot_Qv> sellSlot;

    void Enter() override;
    void HandleLogic() override;
};

}  // namespace variant
