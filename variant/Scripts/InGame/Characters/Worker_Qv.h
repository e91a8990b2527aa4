#pragma once

#include "engine/core/Ref.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace engine {
class Transform;
}

namespace variant {

class WorkerSlot_Qv;

// The pooled actor of one worker, as far as a slot seats it and a carrier takes it and brings it back.
// Its ride on the conveyor, its purchase and its walk to a slot join it with the conveyor's own classes.
class Worker_Qv : public foundation::RecyclableObject {
public:
    WorkerData_Qv::Ptr Data;
    engine::Ref<WorkerSlot_Qv> CurrentSlot;  // set by the slot that holds it

    // Seated: a child of the slot point with no local offset or turn.
    void EnterSlot(engine::Transform& slot);
    // Back into the slot it was carried off from, once its thief is knocked down; the slot's steal ends.
    void BackToLastSlot();
};

}  // namespace variant
