#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Gameplay/Worker/Generator/SpawnConfigs.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace engine {
class Transform;
}

namespace variant {

class ListWorkerData_Qv;
class Worker_Qv;

// Puts a new worker on the world's conveyor every delaySpawnTime seconds. Which worker comes follows the
// player's progress: the draw favours the workers around the one he is expected to buy next, three pity
// counters make the current level's worker, an affordable one and one of the next two turn up often
// enough, and the chosen worker may then turn into one of its rarer variants. The catalogue is the
// current world's conveyor list; positions are list positions, and a worker's Index is its position.
class WorkerGenerator_Qv : public foundation::Singleton<WorkerGenerator_Qv> {
public:
    using Points = std::vector<engine::Ref<engine::Transform>>;
    using Workers = std::vector<engine::Ref<Worker_Qv>>;

    // Distance weights: from this far above the centre, the expected worker's power no longer counts.
    static constexpr int kPowerReach = 4;
    static constexpr float kFirstSpawnGap = 0.1f;  // seconds between the first worker and the timer

    engine::Prefab workerTemplate;
    // 0 and 1 the first leg, 2 and 3 the second; 3 is the conveyor's end.
    Points points;
    float workerMoveSpeed = 24.f;  // seconds a leg, not a speed
    float delaySpawnTime = 0.f;
    float predictIncomeTime = 0.f;  // nothing reads it
    game::PityTry buyablePity;      // draws without an affordable worker
    game::PityTry currentPity;      // draws without the current level's worker
    game::PityTry nextPity;         // draws without one of the next two workers
    float luckySpawnRate = 0.f;     // nothing reads it
    std::optional<foundation::FixedCooldownTimer> generateTimer;
    bool isInitialized = false;
    Workers workers;            // on the conveyor now
    Workers botBuyableWorkers;  // those the bots may buy
    std::shared_ptr<ListWorkerData_Qv> LuckyData;
    // What the last unfiltered draw worked from.
    int highestBoughtIndex = 0;
    int nearestIndex = 0;
    WorkerData_Qv::Ptr currentLevelWorker;
    WorkerData_Qv::Ptr expectBuyWorker;
    WorkerData_Qv::Ptr canBuyWorker;
    std::vector<WorkerData_Qv::Ptr> nextWorkers;
    // Testing: when not empty, only these spawn, drawn evenly, and nothing else is counted.
    std::vector<WorkerData_Qv::Ptr> filteredWorkerDatas;

    void CreateWorker();
    // Null without a template or a catalogue to draw from.
    Worker_Qv* SpawnWorker(engine::Vector3 initPosition);
    // A spawned worker was bought or left the conveyor.
    void OnWorkerCollected(Worker_Qv& worker);
    std::vector<Worker_Qv*> GetWorker(const WorkerData_Qv& data) const;
    void AddFilterWorker(const WorkerData_Qv::Ptr& data);
    void RemoveFilterWorker(const WorkerData_Qv::Ptr& data);

    WorkerData_Qv::Ptr CanBuyWorker() const;
    // The last position from the top down to 1 whose price is strictly below `money`; else 0.
    int CanBuyIndex(const foundation::BigNumber& money) const;
    // The world's money and what waits uncollected in the player's house.
    foundation::BigNumber GetExpectIncome() const;
    int CanLuckyIndex(const foundation::BigNumber& money) const;
    int CanBuyLuckyIndex(const foundation::BigNumber& money) const { return CanLuckyIndex(money); }
    WorkerData_Qv::Ptr GetLuckyBoxData() const;
    bool CheckLuckyBox() const { return false; }

    // The chain of rules that picks what a spawned worker is, before its variant roll.
    WorkerData_Qv::Ptr GetRandomData();
    void CalculateConfigs();
    int GetNearestIndex(bool useIncome, int offset) const;
    WorkerData_Qv::Ptr GetPityData();
    void UpdatePityCount(const WorkerData_Qv& drawn);
    // Weight of catalogue position `position` around `nearest`, with the expected worker's power.
    static float DistanceWeight(int position, int nearest, float distancePower);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEInit();
    ListWorkerData_Qv* Catalogue() const;
    bool warnedNoCatalogue = false;
    bool warnedNearestClamp = false;
};

}  // namespace variant
