#include "variant/Scripts/InGame/Characters/Worker_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {

void Worker_Qv::EnterSlot(engine::Transform& slot) {
    transform().SetParent(&slot, false);
    transform().SetLocalPosition(engine::Vector3::zero);
    transform().SetLocalRotation(engine::Quaternion::identity);
}

void Worker_Qv::BackToLastSlot() {
    WorkerSlot_Qv* slot = CurrentSlot.get();
    if (!slot) {
        engine::Debug::LogWarningFormat("[Worker] '{}' has no slot to go back to", name());
        return;
    }
    slot->FinishSteal();
    slot->SetWorker(*this);
    slot->WorkerEnter(*this);
}

}  // namespace variant
