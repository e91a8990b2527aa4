/*
 * Draws a prize from a list of workers by weight, then plays a run of previews at growing
 * intervals before the prize itself appears. StartLuckyBox cleans the list and starts
 * LuckyBoxRoutine, which draws through GetRandWorker and shows workers through ShowWorker. The
 * previews are picked separately from the draw and have no influence on it. Two flags track the
 * spin: randomizing drops when the prize starts to show, spinning once the prize has been handed
 * to the caller.
 */
#include "game/Gameplay/Worker/WorkerSlot/LuckySpinnerBrk_Qv.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Common/WeightRandomizer.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Data/GameSound.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Worker/EffectSpawnerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"

namespace game {

namespace {
// A Godly nearest worker gets the full weight alone.
constexpr float kGodlyMaxDiff = 0.1f;
constexpr float kMaxDiff = 1.f;
constexpr float kDistancePower = 2.f;
constexpr int kAboveNearest = 4;
constexpr float kPreviewScale = 0.03f;
constexpr float kPrizeTime = 0.5f;
}  // namespace

// The wait grows with the square of progress: 0.02 s at i = 0, 0.14 s at i = 10 and about 0.45 s
// at i = 19, roughly 3.4 s over all twenty previews.
float LuckySpinnerBrk_Qv::PreviewWait(int i) {
    const float progress = static_cast<float>(i) / static_cast<float>(kPreviewCount);
    return 0.02f + 0.48f * std::min(1.f, progress * progress);
}

// Positions from current up to current + maxDiff weigh 1; others fall off with distance, and those
// below count half. With maxDiff 1 and distancePower 2, two above weighs 1 / (3 * 2) = 1/6 and one
// below 1 / (2 * 2) / 2 = 1/8.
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
    const auto world = CurrentWorld::Get();
    const WorkerDataBrk_Qv::Ptr nearest = world ? world->GetNearestWorker(list) : list.front();
    // Stays -1 when the nearest worker is not in the list, which centres the draw on position 3.
    int k = -1;
    for (size_t i = 0; nearest && i < list.size(); ++i) {
        if (list[i] && list[i]->Index == nearest->Index) {
            k = static_cast<int>(i);
            break;
        }
    }
    const float maxDiff = nearest && nearest->Rarity == RarityLava::Godly ? kGodlyMaxDiff : kMaxDiff;
    // The centre may lie past the end of the list. With 5 entries and k = 2 it is 6, so every d is
    // negative and the last entry still weighs most (1/12 against 1/28 for the first).
    const int position =
        GetRandomIndex(k + kAboveNearest, static_cast<int>(list.size()), maxDiff, kDistancePower);
    engine::Debug::LogFormat("nearest: {0} :{1} rand-{2}", nearest ? nearest->ID : std::string(),
                             k + kAboveNearest, position);
    return list[static_cast<size_t>(position)];
}

void LuckySpinnerBrk_Qv::StartLuckyBox(DataList randomData, Finish finish, PrizeDrawn onDraw) {
    StopAllCoroutines();
    // A routine stopped above can no longer lower its own flags, so they are reset here.
    spinning = false;
    randomizing = false;
    // GetRandWorker may return any entry and the prize is dereferenced at the end of the spin, so
    // nulls must go first. An empty list returns without calling onDraw, which is how the caller
    // learns that nothing was drawn.
    std::erase(randomData, nullptr);
    if (randomData.empty()) {
        engine::Debug::LogWarningFormat("[LuckySpinner] '{}' has no lucky workers to spin", name());
        return;
    }
    StartCoroutine(LuckyBoxRoutine(std::move(randomData), std::move(finish), std::move(onDraw)));
}

void LuckySpinnerBrk_Qv::OnDisable() {
    randomizing = false;
    spinning = false;
}

// The early returns never call finish. Otherwise the worker pops to 1.2 in 0.2 s and settles to
// `scale` over `time`, so a preview outlives the gap to the next one by 0.2 s and neighbours
// overlap.
void LuckySpinnerBrk_Qv::ShowWorker(const WorkerDataBrk_Qv::Ptr& data, float time, float scale,
                                    Finish finish) {
    const auto world = CurrentWorld::Get();
    if (!world || !world->WorkerTemplate) {
        engine::Debug::LogErrorFormat("[LuckySpinner] '{}': no current world worker template to show",
                                      name());
        return;
    }
    engine::Transform* parent = workerParent ? workerParent.get() : &transform();
    auto* worker = foundation::PoolObjects::Ins().Spawn<WorkerBrk_Qv>(world->WorkerTemplate, parent);
    if (!worker) return;
    worker->SetData(data);
    engine::Transform& body = worker->transform();
    body.SetLocalPosition(engine::Vector3::zero);
    body.SetLocalScale(engine::Vector3::zero);
    engine::Ref<WorkerBrk_Qv> shown(worker);
    auto sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::Tweens::Scale(body, 1.2f, 0.2f).SetEase(engine::Ease::InOutSine));
    sequence.Append(engine::Tweens::Scale(body, scale, time).SetEase(engine::Ease::InOutSine));
    sequence.OnComplete([shown, finish = std::move(finish)] {
        if (shown && finish) finish(*shown);
    });
}

// The parameters are taken by value because they must survive the waits between previews.
engine::Routine LuckySpinnerBrk_Qv::LuckyBoxRoutine(DataList randomData, Finish finish, PrizeDrawn onDraw) {
    randomizing = true;
    spinning = true;
    const WorkerDataBrk_Qv::Ptr prize = GetRandWorker(randomData);
    if (onDraw) onDraw(prize);
    if (startEffect) startEffect->Play();
    const auto recycle = [](WorkerBrk_Qv& preview) { preview.Recycle(); };
    for (int i = 0; i < kPreviewCount; ++i) {
        const float wait = PreviewWait(i);
        ShowWorker(foundation::ListExtension::RandomElement(randomData), wait, kPreviewScale, recycle);
        GameSound::Play(spinSound);
        co_await engine::WaitSeconds(wait);
    }
    engine::Ref<LuckySpinnerBrk_Qv> self(this);
    // The tween can complete after the spinner is gone, hence the Ref; the prize is still handed
    // over and owned then. The flag is lowered last, so IsSpinning covers the whole of finish.
    ShowWorker(prize, kPrizeTime, 1.f, [self, prize, finish = std::move(finish)](WorkerBrk_Qv& won) {
        if (finish) finish(won);
        prize->Own();
        if (self) self->spinning = false;
    });
    randomizing = false;
    if (completeEffect) completeEffect->Play();
    GameSound::Play(finishSound);
}

}  // namespace game
