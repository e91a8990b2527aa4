/*
 * Moves a single worker reference through pick-up, hand-over and drop. Collect stores it and
 * places it on the slot; Pop hands it to the caller, Clear recycles it and TryDrop decides by the
 * worker's state where it goes. Each way of letting go also empties the reference, so the next
 * Collect starts with free hands.
 */
#include "game/Player/WorkerCollectorBrk_Qv.h"

#include <string>

#include "engine/core/Transform.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

// Replaces a held worker without releasing it, so callers must empty the slot first; null simply
// leaves nothing held.
void WorkerCollectorBrk_Qv::Collect(CollectableWorker* worker) {
    CollectedWorker = worker;
    UpdateSlot();
}

void WorkerCollectorBrk_Qv::UpdateSlot() {
    if (CollectedWorker) CollectedWorker->EnterSlot(Slot());
}

engine::Ref<CollectableWorker> WorkerCollectorBrk_Qv::Pop() {
    // Copied before the reset, otherwise the caller would get an empty reference.
    engine::Ref<CollectableWorker> worker = CollectedWorker;
    CollectedWorker.reset();
    if (disapearEffect) {
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(disapearEffect, Slot().position());
    }
    return worker;
}

void WorkerCollectorBrk_Qv::Clear() {
    if (!CollectedWorker) return;
    CollectedWorker->Recycle();
    CollectedWorker.reset();
}

void WorkerCollectorBrk_Qv::TryDrop() {
    CollectableWorker* worker = CollectedWorker.get();
    if (!worker) return;
    // Tested before the theft check: a worker that has a slot returns there even if it also counts
    // as stolen.
    if (worker->HasCurrentSlot()) {
        worker->BackToLastSlot();
        CollectedWorker.reset();
        return;
    }
    if (worker->BeStealed()) return;
    if (isPlayer) GameAnalytics::LogWithMode("drop_worker", {{"worker_id", worker->DataID()}});

    worker->BeDrop(transform());
    CollectedWorker.reset();
    const auto* data = DataManagerBrk_Qv::Ins();
    // Either tutorial being unfinished is enough; without a data manager the drop still happens
    // but no tutorial reacts.
    if (data && (!data->IsCompleteStealTutorial() || !data->IsCompleteJumpTutorial())) {
        // Only the player's own drop sends him back to the field; a bot's says nothing about him.
        const auto* gameplay = isPlayer ? GameplayManagerBrk_Qv::Ins() : nullptr;
        if (gameplay) {
            if (WorkerHouseBrk_Qv* house = gameplay->PlayerHouse.get()) house->StopTutorial();
            if (WorldManagerBrk_Qv* world = gameplay->RoomManager.get()) world->ShowStealTutorial();
        }
        OnDropWhileTutorial.Invoke();
    }
}

}  // namespace game
