#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BaseState.h"

namespace variant {

class PlayerBot_Qv;
class Worker_Qv;

// Walks to a random conveyor worker the bots may take and sends it to the house's first free slot,
// unpaid; a house with one free slot or none sells first.
class BuyState_Qv : public foundation::BaseState<PlayerBot_Qv> {
public:
    engine::Ref<Worker_Qv> buyingWorker;

    void HandleLogic() override;

private:
    static bool StillOnTheBelt(const Worker_Qv* worker);
};

}  // namespace variant
