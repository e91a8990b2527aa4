#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"

namespace game {

// A stand that always offers a worker of one kind for watched videos; the player takes it in his hands and
// a fresh one takes its place.
class GetWorkerPointBrk_Qv : public engine::Component {
public:
    WorkerDataBrk_Qv::Ptr data;
    engine::Prefab workerTemplate;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Transform> qualityZoneParent;
    engine::Ref<WatchAdsButtonBrk_Qv> watchButton;
    std::vector<engine::Prefab> rarityZones;  // by rarity value
    engine::Ref<WorkerBrk_Qv> worker;

    void Get();
    void SpawnWorker();

protected:
    void Start() override;
};

}  // namespace game
