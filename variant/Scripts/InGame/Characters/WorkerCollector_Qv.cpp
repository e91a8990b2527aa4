/*
 * Keeps one worker on a character's carry slot: Collect records it and seats it, Pop lets it go
 * with an effect.
 */
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"

#include "engine/core/Transform.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"

namespace variant {

void WorkerCollector_Qv::Collect(Worker_Qv* worker) {
    CollectedWorker = worker;
    UpdateSlot();
}

// The reference is copied before the reset so that the caller still receives it. The worker's
// parent is not changed here; placing it elsewhere is up to the caller.
engine::Ref<Worker_Qv> WorkerCollector_Qv::Pop() {
    engine::Ref<Worker_Qv> worker = CollectedWorker;
    CollectedWorker.reset();
    PlayDissapearEffect();
    return worker;
}

void WorkerCollector_Qv::PlayDissapearEffect() {
    if (disapearEffect)
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(disapearEffect, Slot().position());
}

// The parent is set first because the scale, position and angles that follow are relative to it.
void WorkerCollector_Qv::UpdateSlot() {
    Worker_Qv* worker = CollectedWorker.get();
    if (!worker) return;
    engine::Transform& body = worker->transform();
    body.SetParent(&Slot(), false);
    body.SetLocalScale(engine::Vector3::one);
    body.SetLocalPosition(engine::Vector3::zero);
    body.SetLocalEulerAngles(0.f, 0.f, 0.f);
}

}  // namespace variant
