#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

#include "variant/Scripts/InGame/Characters/Worker_Qv.h"

namespace variant {

void WorkerSlot_Qv::SetWorker(Worker_Qv& w) {
    worker = w;
    w.CurrentSlot = this;
    OnSetWorker.Invoke(w);
}

void WorkerSlot_Qv::WorkerEnter(Worker_Qv& w) { w.EnterSlot(characterSlot ? *characterSlot : transform()); }

void WorkerSlot_Qv::FinishSteal() {
    StealingPlayer.reset();
    IsStealing = false;
    IsSkipping = false;
    OnRemoveWorker.Invoke(worker.get());
}

}  // namespace variant
