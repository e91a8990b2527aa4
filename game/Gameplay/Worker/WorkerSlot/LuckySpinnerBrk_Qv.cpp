#include "game/Gameplay/Worker/WorkerSlot/LuckySpinnerBrk_Qv.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "foundation/Scripts/Common/WeightRandomizer.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace game {

namespace {
// A Godly nearest worker gets the full weight alone.
constexpr float kGodlyMaxDiff = 0.1f;
constexpr float kMaxDiff = 1.f;
constexpr float kDistancePower = 2.f;
constexpr int kAboveNearest = 4;
}  // namespace

float LuckySpinnerBrk_Qv::PreviewWait(int i) {
    const float progress = static_cast<float>(i) / static_cast<float>(kPreviewCount);
    return 0.02f + 0.48f * std::min(1.f, progress * progress);
}

float LuckySpinnerBrk_Qv::IndexWeight(int i, int current, float maxDiff, float distancePower) {
    const int d = i - current;
    if (d >= 0 && static_cast<float>(d) <= maxDiff) return 1.f;
    const float a = 1.f / ((static_cast<float>(std::abs(d)) + 1.f) * distancePower);
    return d < 0 ? a / 2.f : a;
}

int LuckySpinnerBrk_Qv::GetRandomIndex(int current, int max, float maxDiff, float distancePower) {
    foundation::WeightRandomizer<int> randomizer;
    for (int i = 0; i < max; ++i) randomizer.AddItem(i, IndexWeight(i, current, maxDiff, distancePower));
    return randomizer.GetRandomItem();
}

WorkerDataBrk_Qv::Ptr LuckySpinnerBrk_Qv::GetRandWorker(const DataList& list) {
    if (list.empty()) return nullptr;
    const auto world = WorldLoaderBrk_Qv::CurrentWorld();
    const WorkerDataBrk_Qv::Ptr nearest = world ? world->GetNearestWorker(list) : list.front();
    int k = -1;
    for (size_t i = 0; nearest && i < list.size(); ++i) {
        if (list[i] && list[i]->Index == nearest->Index) {
            k = static_cast<int>(i);
            break;
        }
    }
    const float maxDiff = nearest && nearest->Rarity == RarityLava::Godly ? kGodlyMaxDiff : kMaxDiff;
    const int position =
        GetRandomIndex(k + kAboveNearest, static_cast<int>(list.size()), maxDiff, kDistancePower);
    engine::Debug::LogFormat("nearest: {0} :{1} rand-{2}", nearest ? nearest->ID : std::string(),
                             k + kAboveNearest, position);
    return list[static_cast<size_t>(position)];
}

void LuckySpinnerBrk_Qv::StartLuckyBox(DataList randomData, Finish finish, PrizeDrawn onDraw) {
    StopAllCoroutines();
    if (randomData.empty()) {
        engine::Debug::LogWarningFormat("[LuckySpinner] '{}' has no lucky workers to spin", name());
        return;
    }
    StartCoroutine(LuckyBoxRoutine(std::move(randomData), std::move(finish), std::move(onDraw)));
}

void LuckySpinnerBrk_Qv::ShowWorker(const WorkerDataBrk_Qv::Ptr&, float, float, Finish) {}

engine::Routine LuckySpinnerBrk_Qv::LuckyBoxRoutine(DataList randomData, Finish, PrizeDrawn onDraw) {
    randomizing = true;
    const WorkerDataBrk_Qv::Ptr prize = GetRandWorker(randomData);
    if (onDraw) onDraw(prize);
    for (int i = 0; i < kPreviewCount; ++i) co_await engine::WaitSeconds(PreviewWait(i));
    randomizing = false;
}

}  // namespace game
