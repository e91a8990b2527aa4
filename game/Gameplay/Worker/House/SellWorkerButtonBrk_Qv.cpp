/*
 * Turns the worker the player carries into money. Start binds ClickSell to the world button; a
 * click pops the worker off the collector, recycles it, pays its UpgradePrice into the current
 * world and logs the sale.
 */
#include "game/Gameplay/Worker/House/SellWorkerButtonBrk_Qv.h"

#include "engine/core/WeakBind.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/GameMode.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

void SellWorkerButtonBrk_Qv::Start() {
    if (!button) return;
    button->OnClickEvent = engine::WeakBind(this, &SellWorkerButtonBrk_Qv::ClickSell);
}

void SellWorkerButtonBrk_Qv::ClickSell() {
    WorkerCollectorBrk_Qv* collector = PlayerBrk_Qv::Collector();
    engine::Ref<CollectableWorker> carried = collector ? collector->Pop() : nullptr;
    auto* worker = dynamic_cast<WorkerBrk_Qv*>(carried.get());
    // A missing collector, empty hands and a carried object of another type all end up here as
    // null.
    if (!worker) {
        GameNotice::Show(kNoWorkerNotice);
        return;
    }
    // Taken before Recycle, because the price and the ID are still needed after the worker has
    // been given back.
    const WorkerDataBrk_Qv::Ptr data = worker->Data;
    worker->Recycle();
    if (sellParticle) sellParticle->Play();
    if (!data) return;
    if (const auto world = CurrentWorld::Get()) world->Get(data->UpgradePrice, 3);
    GameAnalytics::LogWithMode("delete_worker", {{"worker_id", data->ID}});
}

}  // namespace game
