/*
 * Spawns workers on a timer: once the managers are ready it makes one at once, then Update lets
 * the cooldown trigger the rest. Each spawn draws a base worker, asks it for its variant and sends
 * it along the conveyor points. The draw first refreshes the progress fields, which the pity
 * checks, the weights and the counters then read, so CalculateConfigs must run before them. A
 * spawned worker stays in the lists until its OnCollected callback takes it out.
 */
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Common/WeightRandomizer.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace variant {

using foundation::BigNumber;
using foundation::ListExtension;

namespace {
// The last position, from the top down to 1, whose worker costs strictly less than `money`; else 0.
int DearestBelow(const ListWorkerData_Qv* list, const BigNumber& money) {
    if (!list) return 0;
    // The test uses i before the decrement and the body uses it after: a list of 4 tries positions
    // 3, 2 and 1, and an empty list tries none. The search goes by position, so the result is the
    // dearest only if prices rise along the list.
    for (size_t i = list->Datas.size(); i-- > 1;) {
        const auto& worker = list->Datas[i];
        if (worker && worker->Price < money) return static_cast<int>(i);
    }
    return 0;
}

BigNumber WorldMoney() {
    const auto world = WorldLoader_Qv::CurrentWorld();
    return world ? world->Money() : BigNumber();
}

// Compares IDs rather than pointers, so separate objects for the same worker match; a null worker
// matches nothing.
bool SameWorker(const WorkerData_Qv& a, const WorkerData_Qv::Ptr& b) { return b && a.HasSameID(*b); }
}  // namespace

// --- Set-up ---

void WorkerGenerator_Qv::Start() {
    workers.clear();
    botBuyableWorkers.clear();
    nextWorkers.clear();
    StartCoroutine(IEInit());
}

engine::Routine WorkerGenerator_Qv::IEInit() {
    auto dataManager = engine::WaitUntil([] { return DataManager_Qv::Ins() != nullptr; });
    co_await dataManager;
    // The instance is tested again because it was only known to exist when the previous wait
    // ended.
    auto loaded = engine::WaitUntil([] { return DataManager_Qv::Ins() && DataManager_Qv::Ins()->IsLoaded; });
    co_await loaded;
    auto gameplay = engine::WaitUntil([] { return GameplayManager_Qv::Ins() != nullptr; });
    co_await gameplay;
    auto roomManager = engine::WaitUntil([] {
        const GameplayManager_Qv* manager = GameplayManager_Qv::Ins();
        return manager && manager->RoomManager;
    });
    co_await roomManager;
    CreateWorker();
    co_await engine::WaitSeconds(kFirstSpawnGap);
    generateTimer.emplace(delaySpawnTime);
    generateTimer->ResetNextTime();
    // Set last, so Update cannot spawn from the timer before the first worker is out and the timer
    // has been reset.
    isInitialized = true;
}

void WorkerGenerator_Qv::Update() {
    if (isInitialized && generateTimer && generateTimer->Call()) CreateWorker();
}

ListWorkerData_Qv* WorkerGenerator_Qv::Catalogue() const {
    const auto world = WorldLoader_Qv::CurrentWorld();
    return world ? world->Workers.get() : nullptr;
}

// --- Spawning ---

void WorkerGenerator_Qv::CreateWorker() {
    if (points.empty() || !points.front()) {
        SpawnWorker(transform().position());  // refused there, with its reason
        return;
    }
    SpawnWorker(points.front()->position());
}

Worker_Qv* WorkerGenerator_Qv::SpawnWorker(engine::Vector3 initPosition) {
    ListWorkerData_Qv* catalogue = Catalogue();
    // The size is tested before points[3] is read, since that point is the destination given to
    // Move below.
    const bool ready =
        catalogue && !catalogue->Datas.empty() && workerTemplate && points.size() >= 4 && points[3];
    if (!ready) {
        if (!warnedNoCatalogue) {
            warnedNoCatalogue = true;
            engine::Debug::LogErrorFormat(
                "[WorkerGenerator] '{}' needs a worker template, 4 conveyor points and a world catalogue; "
                "nothing spawns",
                name());
        }
        return nullptr;
    }
    auto* worker = foundation::PoolObjects::Ins().Spawn<Worker_Qv>(workerTemplate, &transform());
    if (!worker) return nullptr;
    worker->Move(initPosition, points[3]->position(), workerMoveSpeed, points);
    // This call does more than pick: it can refresh the progress fields and advance the pity
    // counters, so it should run once per spawn.
    const WorkerData_Qv::Ptr base = GetRandomData();
    // The variant is chosen after the pity counters have been updated, so they judge the base
    // worker and not the variant.
    const WorkerData_Qv::Ptr data = base ? base->GetRareData() : nullptr;
    worker->SetData(data);
    worker->SetBuyState(false);
    engine::Ref<WorkerGenerator_Qv> self(this);
    // The worker may outlive this generator, so the callback checks its Ref before touching the
    // lists.
    worker->OnCollected = [self](Worker_Qv& collected) {
        if (self) self->OnWorkerCollected(collected);
    };
    // Workers the bots may buy are entered in both lists, which is why OnWorkerCollected clears
    // both.
    if (data && catalogue->CanBotBuy(*data)) botBuyableWorkers.emplace_back(worker);
    workers.emplace_back(worker);
    return worker;
}

void WorkerGenerator_Qv::OnWorkerCollected(Worker_Qv& worker) {
    auto same = [&worker](const engine::Ref<Worker_Qv>& w) { return w.rawPointer() == &worker; };
    std::erase_if(workers, same);
    std::erase_if(botBuyableWorkers, same);
}

std::vector<Worker_Qv*> WorkerGenerator_Qv::GetWorker(const WorkerData_Qv& data) const {
    std::vector<Worker_Qv*> found;
    for (const auto& ref : workers) {
        Worker_Qv* worker = ref.get();
        // References that have gone empty and workers without data are passed over.
        if (worker && worker->Data && worker->Data->HasSameID(data)) found.push_back(worker);
    }
    return found;
}

void WorkerGenerator_Qv::AddFilterWorker(const WorkerData_Qv::Ptr& data) {
    // Duplicates are refused by pointer; a second entry would double that worker's chance in the
    // even draw.
    if (!data ||
        std::find(filteredWorkerDatas.begin(), filteredWorkerDatas.end(), data) != filteredWorkerDatas.end())
        return;
    filteredWorkerDatas.push_back(data);
}

void WorkerGenerator_Qv::RemoveFilterWorker(const WorkerData_Qv::Ptr& data) {
    std::erase(filteredWorkerDatas, data);
}

// --- Progress ---

WorkerData_Qv::Ptr WorkerGenerator_Qv::CanBuyWorker() const {
    // With UseIncome the answer is the worker today's money can buy; otherwise, or with no worker
    // bought yet, it is the one at the draw centre.
    const bool useIncome = currentLevelWorker && currentLevelWorker->SpawnConfigs.UseIncome;
    return useIncome ? canBuyWorker : expectBuyWorker;
}

int WorkerGenerator_Qv::CanBuyIndex(const BigNumber& money) const { return DearestBelow(Catalogue(), money); }

int WorkerGenerator_Qv::CanLuckyIndex(const BigNumber& money) const {
    return DearestBelow(LuckyData.get(), money);
}

WorkerData_Qv::Ptr WorkerGenerator_Qv::GetLuckyBoxData() const {
    // CanLuckyIndex falls back to 0 when nothing is affordable, so the list must hold at least one
    // entry.
    if (!LuckyData || LuckyData->Datas.empty()) return nullptr;
    return LuckyData->Datas[static_cast<size_t>(CanLuckyIndex(WorldMoney()))];
}

BigNumber WorkerGenerator_Qv::GetExpectIncome() const {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    const WorkerHouse_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    return house ? WorldMoney() + house->GetMoneyEarned() : WorldMoney();
}

int WorkerGenerator_Qv::GetNearestIndex(bool useIncome, int offset) const {
    // The income rule ignores the offset. Without it, a highest bought index of 5 and an offset of
    // 2 centre the draw on 3.
    if (useIncome) return CanBuyIndex(GetExpectIncome());
    return highestBoughtIndex - offset;
}

void WorkerGenerator_Qv::CalculateConfigs() {
    const ListWorkerData_Qv* catalogue = Catalogue();
    if (!catalogue || catalogue->Datas.empty()) return;
    const auto& datas = catalogue->Datas;
    currentLevelWorker = catalogue->GetHighestBought();
    // Before the first purchase the progress starts at position 0 with default spawn settings.
    highestBoughtIndex = currentLevelWorker ? currentLevelWorker->Index : 0;
    const game::SpawnConfigs configs =
        currentLevelWorker ? currentLevelWorker->SpawnConfigs : game::SpawnConfigs{};
    const int nearest = GetNearestIndex(configs.UseIncome, configs.HighestOffset);
    // An offset below the first worker (or an Index past the last) centres the draw on the nearer end.
    nearestIndex = std::clamp(nearest, 0, static_cast<int>(datas.size()) - 1);
    if (nearestIndex != nearest && !warnedNearestClamp) {
        warnedNearestClamp = true;
        engine::Debug::LogFormat("[WorkerGenerator] draw centre {} is outside the catalogue; {} is used",
                                 nearest, nearestIndex);
    }
    expectBuyWorker = datas[static_cast<size_t>(nearestIndex)];
    // Only money in hand counts here, while the draw centre under UseIncome also includes what
    // waits in the house, so the two can differ.
    canBuyWorker = datas[static_cast<size_t>(CanBuyIndex(WorldMoney()))];
    nextWorkers.clear();
    // These are the two positions above the highest bought one. Near the end of the list they can
    // pass the last worker, so they go through the clamping lookup instead of a direct index.
    nextWorkers.push_back(ListExtension::GetElementClamp(datas, highestBoughtIndex + 1));
    nextWorkers.push_back(ListExtension::GetElementClamp(datas, highestBoughtIndex + 2));
}

// --- The draw ---

float WorkerGenerator_Qv::DistanceWeight(int position, int nearest, float distancePower) {
    const int d = position - nearest;
    // The centre weighs 2, and lower positions fade with distance: one below weighs 2 / 2 = 1 and
    // three below 2 / 4 = 0.5.
    if (d <= 0) return 2.f / static_cast<float>(std::abs(d) + 1);
    if (d <= kPowerReach) {
        // A power of 0 would divide by zero; it counts as no power at all.
        const float power = distancePower == 0.f ? 1.f : distancePower;
        // Covers distances 1 to 4 inclusive. A larger power makes these workers rarer: at distance
        // 2, a power of 1 gives 0.5 and a power of 2 gives 0.25.
        return 1.f / (static_cast<float>(d) * power);
    }
    // Beyond that reach only distance counts, so five above the centre weighs 1 / 6.
    return 1.f / static_cast<float>(d + 1);
}

WorkerData_Qv::Ptr WorkerGenerator_Qv::GetRandomData() {
    if (!filteredWorkerDatas.empty()) return ListExtension::RandomElement(filteredWorkerDatas);
    const ListWorkerData_Qv* catalogue = Catalogue();
    if (!catalogue || catalogue->Datas.empty()) return nullptr;
    CalculateConfigs();
    // A pity worker returns at once, so UpdatePityCount sees only results of the weighted draw. A
    // null answer, even from a full counter, falls through to that draw.
    if (WorkerData_Qv::Ptr pity = GetPityData()) return pity;

    const auto& datas = catalogue->Datas;
    // The power belongs to the worker at the draw centre, not to the highest bought one.
    const float power = expectBuyWorker ? expectBuyWorker->SpawnConfigs.DistancePower : 1.f;
    foundation::WeightRandomizer<int> draw;
    for (int i = 0; i < static_cast<int>(datas.size()); ++i)
        draw.AddItem(i, DistanceWeight(i, nearestIndex, power));
    WorkerData_Qv::Ptr drawn = datas[static_cast<size_t>(draw.GetRandomItem())];
    if (drawn) UpdatePityCount(*drawn);
    return drawn;
}

WorkerData_Qv::Ptr WorkerGenerator_Qv::GetPityData() {
    const bool useIncome = currentLevelWorker && currentLevelWorker->SpawnConfigs.UseIncome;
    // The order sets the priority: the first full counter decides, and those after it are not
    // checked in this draw.
    if (!useIncome && currentPity.CheckMax()) return currentLevelWorker;
    if (buyablePity.CheckMax()) return CanBuyWorker();
    if (nextPity.CheckMax()) return ListExtension::RandomElement(nextWorkers);
    return nullptr;
}

void WorkerGenerator_Qv::UpdatePityCount(const WorkerData_Qv& drawn) {
    const bool useIncome = currentLevelWorker && currentLevelWorker->SpawnConfigs.UseIncome;
    // Under UseIncome this counter stands still, matching GetPityData, which does not consult it
    // then.
    if (!useIncome) currentPity.Try([&] { return SameWorker(drawn, currentLevelWorker); });
    const WorkerData_Qv::Ptr canBuy = CanBuyWorker();
    buyablePity.Try([&] { return SameWorker(drawn, canBuy); });
    // The counters are judged separately, so one drawn worker can satisfy several, for instance
    // when the affordable worker is also one of the next two.
    nextPity.Try([&] {
        return std::any_of(nextWorkers.begin(), nextWorkers.end(),
                           [&](const WorkerData_Qv::Ptr& next) { return SameWorker(drawn, next); });
    });
}

}  // namespace variant
