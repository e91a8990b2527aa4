#include "game/Gameplay/Worker/House/SellWorkerButtonBrk_Qv.h"

#include "engine/core/WeakBind.h"
#include "game/Data/Level/GameMode.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "publisher/Analytics/FirebaseLogger.h"

namespace game {

void SellWorkerButtonBrk_Qv::Start() {
    if (!button) return;
    button->OnClickEvent = engine::WeakBind(this, &SellWorkerButtonBrk_Qv::ClickSell);
}

void SellWorkerButtonBrk_Qv::ClickSell() {
    WorkerCollectorBrk_Qv* collector = PlayerBrk_Qv::Collector();
    engine::Ref<CollectableWorker> carried = collector ? collector->Pop() : nullptr;
    auto* worker = dynamic_cast<WorkerBrk_Qv*>(carried.get());
    if (!worker) {
        AppManagerBrk_Qv::Notify(kNoWorkerNotice);
        return;
    }
    const WorkerDataBrk_Qv::Ptr data = worker->Data;
    worker->Recycle();
    if (sellParticle) sellParticle->Play();
    if (!data) return;
    if (const auto world = WorldLoaderBrk_Qv::CurrentWorld()) world->Get(data->UpgradePrice, 3);
    if (auto* logger = publisher::FirebaseLogger::Ins()) {
        logger->LogEvent(
            "delete_worker",
            {{"worker_id", data->ID}, {"mode", std::string(ToString(WorldLoaderBrk_Qv::CurrentMode()))}});
    }
}

}  // namespace game
