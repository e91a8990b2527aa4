#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

class EffectSpawnerBrk_Qv;
class WorkerBrk_Qv;

// The roulette of a slot's lucky box: quick previews of the box's workers, slowing down, then the prize,
// which is drawn before the first preview shows.
class LuckySpinnerBrk_Qv : public engine::Component {
public:
    using DataList = std::vector<WorkerDataBrk_Qv::Ptr>;
    using Finish = std::function<void(WorkerBrk_Qv&)>;
    using PrizeDrawn = std::function<void(const WorkerDataBrk_Qv::Ptr&)>;

    static constexpr int kPreviewCount = 20;

    engine::Ref<engine::Transform> workerParent;
    engine::AudioClipPtr spinSound;
    engine::AudioClipPtr finishSound;
    engine::Ref<EffectSpawnerBrk_Qv> startEffect;
    engine::Ref<EffectSpawnerBrk_Qv> completeEffect;

    // From the start of a spin until the prize shows up; the slot is not stealable meanwhile.
    bool IsRandomizing() const { return randomizing; }
    // Until the prize is seated, 0.7 s after it shows: a deposit meanwhile would be overwritten.
    bool IsSpinning() const { return spinning; }

    // An empty list does not spin. The prize is drawn (and `onDraw` runs with it) before the first
    // preview, so a caller can keep the prize even if the spin never ends.
    void StartLuckyBox(DataList randomData, Finish finish, PrizeDrawn onDraw = {});
    void ShowWorker(const WorkerDataBrk_Qv::Ptr& data, float time, float scale, Finish finish);

    // Weighted towards a position a little above the world's nearest worker of the list.
    static WorkerDataBrk_Qv::Ptr GetRandWorker(const DataList& list);
    static int GetRandomIndex(int current, int max, float maxDiff, float distancePower);
    // The weight GetRandomIndex gives position i.
    static float IndexWeight(int i, int current, float maxDiff, float distancePower);
    // Seconds between preview i and the next.
    static float PreviewWait(int i);

protected:
    // Its routine ends with the object; a slot must not stay closed to deposits for it.
    void OnDisable() override;

private:
    engine::Routine LuckyBoxRoutine(DataList randomData, Finish finish, PrizeDrawn onDraw);

    bool randomizing = false;
    bool spinning = false;
};

}  // namespace game
