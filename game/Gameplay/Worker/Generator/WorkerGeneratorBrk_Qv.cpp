/*
 * Spawns pooled workers, decides what each one is and where it stands, and tracks them until they
 * are collected. Start prepares points or bands, then a routine waits for the game data, spawns a
 * first batch and starts the timer that Update polls. Each spawn refreshes the nearest worker's
 * data first, because the rank weights, the Z band and the bots' buying list all depend on it. A
 * collected worker reports back through OnWorkerCollected, which frees its point and removes it
 * from both lists.
 */
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/WeakBind.h"
#include "engine/math/Quaternion.h"
#include "foundation/Scripts/Common/WeightRandomizer.h"
#include "foundation/Scripts/Extensions/RandomExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayUtilitiesBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

// --- Set-up ---

void WorkerGeneratorBrk_Qv::Start() {
    workers.clear();
    botBuyableWorkers.clear();
    if (useFixedSpawnPoints) {
        availablePoints = spawnPoints;
        clonePoints.SetSource(availablePoints);
    } else {
        InitZoneZ();
    }
    StartCoroutine(IEInit());
}

// Waits in turn for loaded data and for the gameplay manager's RoomManager, so the first batch
// does not start before both are there.
engine::Routine WorkerGeneratorBrk_Qv::IEInit() {
    auto dataLoaded = engine::WaitUntil([] {
        const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
        return data && data->IsLoaded;
    });
    co_await dataLoaded;
    auto worldSet = engine::WaitUntil([] {
        const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
        return gameplay && gameplay->RoomManager;
    });
    co_await worldSet;
    co_await IEInitWorker();
}

engine::Routine WorkerGeneratorBrk_Qv::IEInitWorker() {
    const int count = DrawBatchSize();
    const float step = BatchStep();
    const float gap = useFixedSpawnPoints ? kFixedBatchGap : kGridBatchGap;
    for (int i = 0; i < count; ++i) {
        // Lifetimes are staggered so the first batch does not expire all at once: with timeRecycle
        // 60 and maxWorkerNumb 20 the step is 3, giving lifetimes of 3, 6, 9 seconds and so on.
        SpawnWorker(step * static_cast<float>(i + 1));
        co_await engine::WaitSeconds(gap);
    }
    // Set only after the batch, because the flag also opens the lucky and event rules; first-batch
    // workers therefore skip both.
    isInitialized = true;
    // Without a target there is nothing to keep on the field, and a period of no length would spawn every
    // frame.
    if (step > 0.f) {
        generateTimer.emplace(step);
        generateTimer->ResetNextTime();
    }
}

void WorkerGeneratorBrk_Qv::Update() {
    UpdateNearestWorker();
    if (isInitialized && generateTimer && generateTimer->Call()) CreateWorker();
}

void WorkerGeneratorBrk_Qv::CreateWorker() {
    // Only fixed points have a hard cap, since each worker needs a point of its own. On the grid
    // the number is held by lifetime and spawn period alone.
    if (useFixedSpawnPoints && (static_cast<int>(workers.size()) >= maxWorkerNumb || availablePoints.empty()))
        return;
    SpawnWorker(timeRecycle);
}

// --- Spawning ---

WorkerBrk_Qv* WorkerGeneratorBrk_Qv::SpawnWorker(float lifetime) {
    const auto world = CurrentWorld::Get();
    if (!world || !world->WorkerTemplate) {
        engine::Debug::LogWarning(name() + ": no world worker template to spawn from");
        return nullptr;
    }
    nearestWorkerData = world->GetNearestWorker();
    auto* worker = foundation::PoolObjects::Ins().Spawn<WorkerBrk_Qv>(world->WorkerTemplate, &transform());
    if (!worker) return nullptr;
    engine::Transform& body = worker->transform();
    body.SetLocalScale(engine::Vector3::one);
    body.SetRotation(engine::Quaternion::Euler(0.f, engine::Random::Range(0.f, 360.f), 0.f));

    // The chosen point leaves availablePoints, so no later spawn can draw it until
    // OnWorkerCollected puts it back. The registry remembers which worker holds it.
    if (useFixedSpawnPoints && !availablePoints.empty()) {
        clonePoints.SetSource(availablePoints);
        engine::Ref<engine::Transform> point = clonePoints.Pop();
        std::erase(availablePoints, point);
        if (point) body.SetPosition(point->position());
        workerPointRegistry[worker->GetInstanceID()] = point;
    }

    // The data must be set before the Index comparison below, as a pooled worker could otherwise
    // be judged by its previous data.
    SetUpWorkerData(*worker);
    worker->EnterCollectablePool(this, lifetime);
    if (nearestWorkerData && worker->Data && nearestWorkerData->Index == worker->Data->Index)
        botBuyableWorkers.emplace_back(worker);
    worker->OnCollected = engine::WeakBind(this, &WorkerGeneratorBrk_Qv::OnWorkerCollected);
    workers.emplace_back(worker);
    return worker;
}

// Chooses between the lucky worker and the base path. A failed roll is counted before it is
// compared with MaxTry, so the roll that reaches the limit is itself turned into a lucky one: with
// MaxTry 5, four failures in a row give base workers and the fifth gives the lucky one. A MaxTry
// of 1 or less makes every roll lucky.
void WorkerGeneratorBrk_Qv::SetUpWorkerData(WorkerBrk_Qv& worker) {
    // A world without a lucky worker keeps the base path, rather than a worker showing the data it had
    // before it went back to the pool.
    if (!isInitialized || !LuckyData) {
        SetBaseWorker(worker);
        return;
    }
    if (!foundation::RandomExtension::Bool(luckyRate)) {
        luckyPity.Fail();
        if (luckyPity.tryCount < luckyPity.MaxTry) {
            SetBaseWorker(worker);
            return;
        }
    }
    luckyPity.Success();
    SetUpLuckyBox(worker);
}

void WorkerGeneratorBrk_Qv::SetUpLuckyBox(WorkerBrk_Qv& worker) {
    worker.SetData(LuckyData);
    if (useFixedSpawnPoints) {
        GameNotice::Show("<rainb>Lucky box</rainb> respawn!");
        return;
    }
    // Z is drawn from 0 upwards, so on the grid a lucky worker appears only in the positive Z
    // half, while base workers may use the whole range.
    const float z = engine::Random::Range(0.f, rangeZ);
    const float x = GetZoneZ(z).GetRandPosX();
    worker.transform().SetPosition(transform().position() + engine::Vector3(x, 0.f, z));
}

void WorkerGeneratorBrk_Qv::SetBaseWorker(WorkerBrk_Qv& worker) {
    const WorkerDataBrk_Qv::Ptr base = GetRandData();
    if (!base) return;
    // The worker may become a rarer variant, yet the band below is worked out from the base's
    // Index, so a variant stands where its base would.
    worker.SetData(GetRareWorker(base));
    if (useFixedSpawnPoints) return;

    const int nearestIndex = nearestWorkerData ? nearestWorkerData->Index : 0;
    const int highest = nearestWorkerData ? nearestWorkerData->SpawnConfigs.HighestOffset : 0;
    // Ranks are counted from HighestOffset below the nearest worker, but not from below 0. With
    // nearest index 5 and offset 2 counting starts at 3, so a base of index 4 is band 1; with
    // nearestStartIndex 1 and spawnRange 1 that becomes segment 2, and Z is drawn from segments 1
    // to 3. Ranks outside the bands go anywhere along Z.
    const int band = base->Index - std::max(0, nearestIndex - highest);
    float z = 0.f;
    if (band >= 0 && band < zSegmentCount) {
        const int b = std::clamp(band + nearestStartIndex, 0, zSegmentCount - 1);
        z = GameplayUtilitiesBrk_Qv::GetRandomInSegmentRange(-rangeZ, rangeZ, zSegmentCount, b - spawnRange,
                                                             b + spawnRange);
    } else {
        z = engine::Random::Range(-rangeZ, rangeZ);
    }
    const float x = GetZoneZ(z).GetRandPosX();
    worker.transform().SetPosition(transform().position() + engine::Vector3(x, 0.f, z));
}

// Finds the worker closest to the player, then sets the flag on every live worker, so the one that
// was nearest before loses it. On equal distance the earlier entry wins. With no player the flags
// stay as they were.
void WorkerGeneratorBrk_Qv::UpdateNearestWorker() {
    if (workers.empty()) return;
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!player) return;
    const engine::Vector3 target = player->transform().position();
    WorkerBrk_Qv* nearest = nullptr;
    float best = 0.f;
    for (const auto& ref : workers) {
        WorkerBrk_Qv* worker = ref.get();
        if (!worker) continue;
        const float distance = engine::Vector3::Distance(worker->transform().position(), target);
        if (!nearest || distance < best) {
            nearest = worker;
            best = distance;
        }
    }
    for (const auto& ref : workers) {
        if (WorkerBrk_Qv* worker = ref.get()) worker->SetNearest(worker == nearest);
    }
}

// Undoes the bookkeeping of SpawnWorker. The search before push_back keeps a point from being
// listed twice, and erasing the registry entry makes a repeated call for the same worker harmless
// to the point list.
void WorkerGeneratorBrk_Qv::OnWorkerCollected(WorkerBrk_Qv& worker) {
    const int id = worker.GetInstanceID();
    if (useFixedSpawnPoints) {
        if (auto found = workerPointRegistry.find(id); found != workerPointRegistry.end()) {
            const engine::Ref<engine::Transform> point = found->second;
            if (point &&
                std::find(availablePoints.begin(), availablePoints.end(), point) == availablePoints.end())
                availablePoints.push_back(point);
            workerPointRegistry.erase(found);
        }
    }
    auto same = [&](const engine::Ref<WorkerBrk_Qv>& w) { return w.GetInstanceID() == id; };
    std::erase_if(workers, same);
    std::erase_if(botBuyableWorkers, same);
}

std::vector<WorkerBrk_Qv*> WorkerGeneratorBrk_Qv::GetWorker(const WorkerDataBrk_Qv& data) const {
    std::vector<WorkerBrk_Qv*> found;
    for (const auto& ref : workers) {
        WorkerBrk_Qv* worker = ref.get();
        if (worker && worker->Data && worker->Data->HasSameID(data)) found.push_back(worker);
    }
    return found;
}

int WorkerGeneratorBrk_Qv::DrawBatchSize() const {
    // A target under 3 would draw a negative count.
    int n = std::max(0, engine::Random::Range(maxWorkerNumb - 3, maxWorkerNumb));
    if (useFixedSpawnPoints) n = std::min(n, static_cast<int>(spawnPoints.size()));
    return n;
}

float WorkerGeneratorBrk_Qv::BatchStep() const {
    // A zero step tells IEInitWorker to start no timer, and the test also avoids a division by
    // zero.
    if (maxWorkerNumb <= 0) return 0.f;
    return timeRecycle / static_cast<float>(maxWorkerNumb);
}

// --- Grid bands ---

std::vector<float> WorkerGeneratorBrk_Qv::GetListPosX() const {
    // Fewer than two segments count as one, which leaves just the two edges and keeps the divisor
    // above zero.
    const int m = xSegmentCount >= 2 ? xSegmentCount : 1;
    std::vector<float> positions;
    positions.reserve(static_cast<size_t>(m) + 1);
    for (int j = 0; j <= m; ++j) {
        // Both edges are included, so m segments give m + 1 offsets: with rangeX 10 and m 4 they
        // are -10, -5, 0, 5 and 10.
        positions.push_back(2.f * rangeX / static_cast<float>(m) * static_cast<float>(j) - rangeX);
    }
    return positions;
}

// Cuts the span from -rangeZ to rangeZ into equal bands: rangeZ 30 with three bands gives -30 to
// -10, -10 to 10 and 10 to 30. Every band has its own X offsets, so draws in one do not use up
// those of another.
void WorkerGeneratorBrk_Qv::InitZoneZ() {
    zones.clear();
    const int count = zoneZSegment >= 2 ? zoneZSegment : 1;
    for (int i = 0; i < count; ++i) {
        ZoneZ zone;
        const float depth = 2.f * rangeZ / static_cast<float>(count);
        zone.Start = depth * static_cast<float>(i) - rangeZ;
        zone.End = depth * static_cast<float>(i + 1) - rangeZ;
        zone.XPositions = GetListPosX();
        zones.push_back(std::move(zone));
    }
}

// Returns a reference because drawing an X offset changes the band's remaining list. Bands share
// their borders, where the earlier one wins, and a z outside all of them falls back to the first.
ZoneZ& WorkerGeneratorBrk_Qv::GetZoneZ(float z) {
    if (zones.empty()) InitZoneZ();
    for (ZoneZ& zone : zones) {
        if (zone.InZone(z)) return zone;
    }
    return zones.front();
}

// --- What a worker is ---

float WorkerGeneratorBrk_Qv::BaseWeight(int position, int nearest) {
    const int d = position - nearest;
    // Weights peak at the nearest rank and fall off slowly above it. With nearest 5, position 5
    // weighs 2, position 4 weighs 1 and position 3 weighs 2/3; positions 6 to 11 weigh 1 each, and
    // position 12 drops to 1/8.
    if (d <= 0) return 2.f / static_cast<float>(std::abs(d) + 1);
    if (d <= 6) return 1.f;
    return 1.f / static_cast<float>(d + 1);
}

WorkerDataBrk_Qv::Ptr WorkerGeneratorBrk_Qv::GetRandData() const {
    if (!WorkerData_Qv || WorkerData_Qv->Datas.empty()) return nullptr;
    const auto& datas = WorkerData_Qv->Datas;
    // The nearest worker's Index is compared with positions in Datas, so the weights centre on the
    // right entry only while the list is in Index order.
    const int nearest = nearestWorkerData ? nearestWorkerData->Index : 0;
    foundation::WeightRandomizer<int> randomizer;
    for (int p = 0; p < static_cast<int>(datas.size()); ++p) randomizer.AddItem(p, BaseWeight(p, nearest));
    return datas[static_cast<size_t>(randomizer.GetRandomItem())];
}

float WorkerGeneratorBrk_Qv::RareRate(WorkerQualityLava quality) const {
    const auto index = static_cast<size_t>(quality);
    return index < RareWorkerRate.size() ? RareWorkerRate[index] : 0.f;
}

// Tells whether a quality is due and, if so, restarts its count, so asking uses up the grant. Only
// the first entry for a quality is looked at.
bool WorkerGeneratorBrk_Qv::IsMax(WorkerQualityLava quality) {
    for (QualityPity& pity : rarePities) {
        if (pity.Quality != quality) continue;
        if (pity.Pity.tryCount < pity.Pity.MaxTry) return false;
        pity.Pity.tryCount = 0;
        return true;
    }
    return false;
}

// Turns a base worker into the variant to spawn, trying the night event first, then a rare variant
// that is due, then a weighted draw. The first two return early, so they do not advance the
// counters in rarePities.
WorkerDataBrk_Qv::Ptr WorkerGeneratorBrk_Qv::GetRareWorker(const WorkerDataBrk_Qv::Ptr& base) {
    if (!base) return base;

    const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins();
    if (isInitialized && dayTime && !dayTime->IsDay() && dayTime->CurrentEvent) {
        const WorkerQualityLava eventQuality = dayTime->CurrentEvent->WorkerType;
        const auto found = std::find_if(base->EventWorkers.begin(), base->EventWorkers.end(),
                                        [&](const auto& w) { return w && w->Quality == eventQuality; });
        if (found != base->EventWorkers.end()) {
            // On fixed points a matching event variant is taken outright; on the grid it needs a
            // successful roll or a full eventPity count.
            if (useFixedSpawnPoints) return *found;
            if (eventPity.tryCount >= eventPity.MaxTry || foundation::RandomExtension::Bool(eventRate)) {
                eventPity.tryCount = 0;
                return *found;
            }
            ++eventPity.tryCount;
        }
    }

    for (const auto& rare : base->RareWorkers) {
        if (rare && IsMax(rare->Quality)) return rare;
    }

    foundation::WeightRandomizer<WorkerDataBrk_Qv::Ptr> randomizer;
    for (const auto& rare : base->RareWorkers) {
        // Rates are relative weights, not percentages: a base at 90 and one variant at 10 give the
        // variant one draw in ten.
        if (rare) randomizer.AddItem(rare, RareRate(rare->Quality));
    }
    randomizer.AddItem(base, RareRate(base->Quality));
    // With no weight at all the draw would fall on the first variant; the base worker is what nothing
    // weighted means.
    const WorkerDataBrk_Qv::Ptr drawn = randomizer.TotalWeight() > 0.f ? randomizer.GetRandomItem() : base;

    // Each counter sees the result: the one for the drawn quality resets and the others move one
    // closer to being due.
    for (QualityPity& pity : rarePities) pity.Try(drawn->Quality);
    return drawn;
}

}  // namespace game
