#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

#include "variant/Scripts/InGame/Characters/Worker_Qv.h"

namespace variant {

void WorkerSlot_Qv::SetWorker(Worker_Qv* w) {
    worker = w;
    if (w) w->CurrentSlot = this;
    OnSetWorker.Invoke(w);
}

void WorkerSlot_Qv::WorkerEnter(Worker_Qv* w) {
    if (w) w->EnterSlot(characterSlot ? *characterSlot : transform());
}

Worker_Qv* WorkerSlot_Qv::Steal() {
    Worker_Qv* stolen = worker.get();
    if (!stolen) return nullptr;
    IsStealing = true;
    worker.reset();
    return stolen;
}

void WorkerSlot_Qv::FinishSteal() {
    StealingPlayer.reset();
    IsStealing = false;
    IsSkipping = false;
    OnRemoveWorker.Invoke(worker.get());
}

}  // namespace variant
