#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"
#include "foundation/Scripts/Common/WeightRandomizer.h"
#include "foundation/Scripts/Extensions/RandomExtension.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"

namespace game {

// --- Set-up ---

void WorkerGeneratorBrk_Qv::SetUp() {}

void WorkerGeneratorBrk_Qv::Start() {
    workers.clear();
    botBuyableWorkers.clear();
    if (useFixedSpawnPoints) {
        availablePoints = spawnPoints;
        clonePoints.SetSource(availablePoints);
    } else {
        InitZoneZ();
    }
}

void WorkerGeneratorBrk_Qv::Update() {}

int WorkerGeneratorBrk_Qv::DrawBatchSize() const {
    // A target under 3 would draw a negative count.
    int n = std::max(0, engine::Random::Range(maxWorkerNumb - 3, maxWorkerNumb));
    if (useFixedSpawnPoints) n = std::min(n, static_cast<int>(spawnPoints.size()));
    return n;
}

float WorkerGeneratorBrk_Qv::BatchStep() const {
    return static_cast<float>(timeRecycle) / static_cast<float>(maxWorkerNumb);
}

// --- Grid bands ---

std::vector<float> WorkerGeneratorBrk_Qv::GetListPosX() const {
    const int m = xSegmentCount >= 2 ? xSegmentCount : 1;
    std::vector<float> positions;
    positions.reserve(static_cast<size_t>(m) + 1);
    for (int j = 0; j <= m; ++j) {
        positions.push_back(2.f * rangeX / static_cast<float>(m) * static_cast<float>(j) - rangeX);
    }
    return positions;
}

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
    if (d <= 0) return 2.f / static_cast<float>(std::abs(d) + 1);
    if (d <= 6) return 1.f;
    return 1.f / static_cast<float>(d + 1);
}

WorkerDataBrk_Qv::Ptr WorkerGeneratorBrk_Qv::GetRandData() const {
    if (!WorkerData_Qv || WorkerData_Qv->Datas.empty()) return nullptr;
    const auto& datas = WorkerData_Qv->Datas;
    const int nearest = nearestWorkerData ? nearestWorkerData->Index : 0;
    foundation::WeightRandomizer<int> randomizer;
    for (int p = 0; p < static_cast<int>(datas.size()); ++p) randomizer.AddItem(p, BaseWeight(p, nearest));
    return datas[static_cast<size_t>(randomizer.GetRandomItem())];
}

float WorkerGeneratorBrk_Qv::RareRate(WorkerQualityLava quality) const {
    const auto index = static_cast<size_t>(quality);
    return index < RareWorkerRate.size() ? RareWorkerRate[index] : 0.f;
}

bool WorkerGeneratorBrk_Qv::IsMax(WorkerQualityLava quality) {
    for (QualityPity& pity : rarePities) {
        if (pity.Quality != quality) continue;
        if (pity.Pity.tryCount < pity.Pity.MaxTry) return false;
        pity.Pity.tryCount = 0;
        return true;
    }
    return false;
}

WorkerDataBrk_Qv::Ptr WorkerGeneratorBrk_Qv::GetRareWorker(const WorkerDataBrk_Qv::Ptr& base) {
    if (!base) return base;

    const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins();
    if (isInitialized && dayTime && !dayTime->IsDay() && dayTime->CurrentEvent) {
        const WorkerQualityLava eventQuality = dayTime->CurrentEvent->WorkerType;
        const auto found = std::find_if(base->EventWorkers.begin(), base->EventWorkers.end(),
                                        [&](const auto& w) { return w && w->Quality == eventQuality; });
        if (found != base->EventWorkers.end()) {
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
        if (rare) randomizer.AddItem(rare, RareRate(rare->Quality));
    }
    randomizer.AddItem(base, RareRate(base->Quality));
    // With no weight at all the draw would fall on the first variant; the base worker is what nothing
    // weighted means.
    const WorkerDataBrk_Qv::Ptr drawn = randomizer.TotalWeight() > 0.f ? randomizer.GetRandomItem() : base;

    for (QualityPity& pity : rarePities) pity.Try(drawn->Quality);
    return drawn;
}

std::vector<WorkerBrk_Qv*> WorkerGeneratorBrk_Qv::GetWorker(const WorkerDataBrk_Qv& /*data*/) const {
    return {};
}

}  // namespace game
