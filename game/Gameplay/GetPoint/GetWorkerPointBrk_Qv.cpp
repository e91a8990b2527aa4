/*
 * Runs a stand that hands out pooled workers. Start sets up the watch button and the rarity zone,
 * then SpawnWorker puts the first worker on the spawn point. When the videos are watched, Get
 * passes that worker to the player's collector and calls SpawnWorker again, so the offer is
 * renewed each time; the worker field refers to the one on the stand.
 */
#include "game/Gameplay/GetPoint/GetWorkerPointBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

void GetWorkerPointBrk_Qv::Start() {
    if (!data) {
        engine::Debug::LogError("[WorkerPedestal] " + gameObject().name() + " offers no worker");
        return;
    }
    if (watchButton) {
        watchButton->location = "get_worker_map_" + data->ID;
        watchButton->OnGetSucess = engine::WeakBind(this, &GetWorkerPointBrk_Qv::Get);
        watchButton->SetTotal(data->AdsPrice);
    }
    const int rarity = static_cast<int>(data->Rarity);
    // The rarity value is used as an index, so it is checked at both ends: with 3 zones, 0 to 2
    // pick a zone and 3 gives the warning. The worker is spawned either way.
    if (rarity >= 0 && rarity < static_cast<int>(rarityZones.size())) {
        auto* zone = foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(
            rarityZones[static_cast<size_t>(rarity)], qualityZoneParent.get());
        if (zone) {
            engine::Transform& t = zone->transform();
            // A pooled zone can still carry the placement of an earlier use, so all three parts
            // are reset.
            t.SetLocalPosition(engine::Vector3::zero);
            t.SetLocalRotation(engine::Quaternion::identity);
            t.SetLocalScale(engine::Vector3::one);
        }
    } else {
        engine::Debug::LogWarningFormat("[WorkerPedestal] {} has no rarity zone for rarity {}",
                                        gameObject().name(), rarity);
    }
    SpawnWorker();
}

void GetWorkerPointBrk_Qv::SpawnWorker() {
    if (!spawnPoint) {
        engine::Debug::LogError("[WorkerPedestal] " + gameObject().name() + " has no spawn point");
        return;
    }
    auto* spawned = foundation::PoolObjects::Ins().Spawn<WorkerBrk_Qv>(workerTemplate, spawnPoint.get());
    if (!spawned) {
        engine::Debug::LogError("[WorkerPedestal] " + gameObject().name() +
                                ": the worker template gives no worker");
        // Drops the reference to the previous worker, which may already be in the player's hands.
        worker.reset();
        return;
    }
    spawned->EnterSlot(*spawnPoint);
    spawned->SetData(data);
    worker = spawned;
}

void GetWorkerPointBrk_Qv::Get() {
    WorkerCollectorBrk_Qv* collector = PlayerBrk_Qv::Collector();
    // Without a collector the worker stays on the stand.
    if (!collector) {
        engine::Debug::LogError("[WorkerPedestal] no player to hand the worker to");
        return;
    }
    // A worker carried out of a house slot still belongs to that slot: recycling it would empty the slot
    // for good, so it goes back first.
    if (CollectableWorker* carried = collector->CollectedWorker.get(); carried && carried->HasCurrentSlot()) {
        carried->BackToLastSlot();
        // The reference is dropped so that the Clear below does not find the worker that has just
        // gone back to its slot.
        collector->CollectedWorker.reset();
    }
    collector->Clear();
    // The worker must be handed over before SpawnWorker points the field at the new one.
    collector->Collect(worker.get());
    SpawnWorker();
}

}  // namespace game
