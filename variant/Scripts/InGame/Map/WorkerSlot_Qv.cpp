#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldRandomButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSellButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSkipWaitButton_Qv.h"

namespace variant {
namespace {
template <typename Button>
void SetInteractable(const engine::Ref<Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}

constexpr double kSellShare = 0.5;
}  // namespace

void WorkerSlot_Qv::Awake() {
    // The sale, the theft, the spin and the skip bind their clicks here as they join.
    SetInteractable(sellButton, false);
    SetInteractable(stealButton, false);
    SetInteractable(randomButton, false);
    SetInteractable(skipWaitButton, false);
}

bool WorkerSlot_Qv::Stealable() const { return HasWorker() && !worker->isMovingToSlot; }

void WorkerSlot_Qv::InitWorker(const WorkerData_Qv::Ptr& data) {
    if (!data) return;
    engine::Transform* seat = characterSlot ? characterSlot.get() : &transform();
    auto* w = foundation::PoolObjects::Ins().Spawn<Worker_Qv>(workerTemplate, seat);
    if (!w) {
        engine::Debug::LogErrorFormat("[WorkerSlot] '{}' has no worker template to seat '{}' with", name(),
                                      data->ID);
        return;
    }
    w->SetData(data);
    w->SetBuyState(true);
    SetWorker(*w);
    WorkerEnter(*w);
}

void WorkerSlot_Qv::SetWorker(Worker_Qv& w) {
    worker = w;
    if (sellButton && w.Data) sellButton->price = w.Data->Price * kSellShare;
    w.CurrentSlot = this;
    OnSetWorker.Invoke(w);
}

void WorkerSlot_Qv::WorkerEnter(Worker_Qv& w) {
    SetInteractable(randomButton, false);
    SetInteractable(skipWaitButton, false);
    const bool egg = w.Data && w.Data->IsLuckyEgg();
    if (!OwnByPlayer) {
        SetInteractable(stealButton, true);
    } else if (!egg) {
        SetInteractable(sellButton, true);
    }
    // The player's egg offers its wait and its spin once the egg joins.
    w.EnterSlot(characterSlot ? *characterSlot : transform());
}

void WorkerSlot_Qv::SetTime(Worker_Qv& /*w*/) {
    // An egg's wait start is saved here once the egg joins.
}

void WorkerSlot_Qv::FinishSteal() {
    StealingPlayer.reset();
    IsStealing = false;
    IsSkipping = false;
    OnRemoveWorker.Invoke(worker.get());
}

void WorkerSlot_Qv::RemoveWorker() {
    Worker_Qv* seated = worker.get();
    if (!seated) return;
    seated->Recycle();
    OnRemoveWorker.Invoke(seated);
    worker.reset();
}

foundation::BigNumber WorkerSlot_Qv::GetMoneyEarned() const {
    // The pile of the slot's money producer, once it has one.
    return foundation::BigNumber();
}

}  // namespace variant
