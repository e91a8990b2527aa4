#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "foundation/Scripts/Common/UniquePopList.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/SpawnConfigs.h"

namespace game {

class WorkerBrk_Qv;

// Fills the world's field with collectable workers from the pool and keeps about maxWorkerNumb of them
// there: each lives timeRecycle seconds on the field and a new one comes every timeRecycle / maxWorkerNumb
// seconds. Workers stand on free fixed points, or on a banded grid over a rectangle around the generator.
class WorkerGeneratorBrk_Qv : public foundation::Singleton<WorkerGeneratorBrk_Qv> {
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;
    using Workers = std::vector<engine::Ref<WorkerBrk_Qv>>;

    // Seconds between the first batch's spawns.
    static constexpr float kFixedBatchGap = 0.1f;
    static constexpr float kGridBatchGap = 0.3f;

    bool useFixedSpawnPoints = true;
    std::shared_ptr<ListWorkerDataBrk_Qv> WorkerData_Qv;
    WorkerDataBrk_Qv::Ptr LuckyData;
    float timeRecycle = 60.f;
    int maxWorkerNumb = 0;
    Points spawnPoints;
    float rangeX = 0.f;
    float rangeZ = 0.f;
    int xSegmentCount = 0;
    int zoneZSegment = 0;
    int zSegmentCount = 0;
    int nearestStartIndex = 0;
    int spawnRange = 0;
    PityTry luckyPity;
    float luckyRate = 0.f;
    float eventRate = 0.f;
    PityTry eventPity;
    // Weight of each worker quality, by its value; a quality without an entry weighs nothing.
    std::vector<float> RareWorkerRate;
    std::vector<QualityPity> rarePities;

    // Made when the first batch is done.
    std::optional<foundation::FixedCooldownTimer> generateTimer;
    bool isInitialized = false;
    WorkerDataBrk_Qv::Ptr nearestWorkerData;
    // Every worker placed here that has not gone back to the pool: on the field, carried or delivering.
    Workers workers;
    // Those of the nearest worker's rank: what the bots go and buy.
    Workers botBuyableWorkers;
    Points availablePoints;
    foundation::UniquePopList<engine::Ref<engine::Transform>> clonePoints{availablePoints};
    std::vector<ZoneZ> zones;

    void CreateWorker();
    WorkerBrk_Qv* SpawnWorker(float lifetime);
    std::vector<WorkerBrk_Qv*> GetWorker(const WorkerDataBrk_Qv& data) const;
    // Every spawned worker calls this when it goes back to the pool.
    void OnWorkerCollected(WorkerBrk_Qv& worker);

    // Size and spacing of the first batch: maxWorkerNumb - 3 to maxWorkerNumb - 1 workers (never fewer than
    // none, never more than the fixed points), one leaving every BatchStep seconds.
    int DrawBatchSize() const;
    float BatchStep() const;

    // The chain of rules that picks what a spawned worker is.
    WorkerDataBrk_Qv::Ptr GetRandData() const;
    WorkerDataBrk_Qv::Ptr GetRareWorker(const WorkerDataBrk_Qv::Ptr& base);
    bool IsMax(WorkerQualityLava quality);
    // Weight of base position `position` around the nearest worker's index `nearest`.
    static float BaseWeight(int position, int nearest);

    void InitZoneZ();
    ZoneZ& GetZoneZ(float z);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEInit();
    engine::Routine IEInitWorker();
    void UpdateNearestWorker();
    void SetUpWorkerData(WorkerBrk_Qv& worker);
    void SetUpLuckyBox(WorkerBrk_Qv& worker);
    void SetBaseWorker(WorkerBrk_Qv& worker);
    std::vector<float> GetListPosX() const;
    float RareRate(WorkerQualityLava quality) const;

    // The fixed point each worker stands on, by the worker's instance ID.
    std::unordered_map<int, engine::Ref<engine::Transform>> workerPointRegistry;
};

}  // namespace game
