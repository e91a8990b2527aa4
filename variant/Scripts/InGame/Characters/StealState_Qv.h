#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/BaseState.h"

namespace variant {

class PlayerBot_Qv;
class WorkerHouse_Qv;
class WorkerSlot_Qv;

// Empty-handed: walks to a random stealable slot of the player's house and takes its worker. Carrying:
// walks home and seats it. A full house sells first; a lock or a lost chance ends the raid.
class StealState_Qv : public foundation::BaseState<PlayerBot_Qv> {
public:
    engine::Ref<WorkerSlot_Qv> stealingSlot;  // of the player's house

    static WorkerHouse_Qv* StealingHouse();
    void HandleLogic() override;

private:
    void TakeWorker(PlayerBot_Qv& bot);
    void Deliver(PlayerBot_Qv& bot);
    bool warnedFull = false;  // the house refused a delivery; said once a raid
};

}  // namespace variant
