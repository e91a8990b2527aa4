#pragma once

#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

// The live game's missed-worker check only polls its timer: the offer it paces belongs to the conveyor
// variant's worker utilities.
class WorkerUtilitiesBrk_Qv : public foundation::Singleton<WorkerUtilitiesBrk_Qv> {
public:
    float baseTime = 0.f;
    float increaseTime = 0.f;
    int maxGap = 0;
    foundation::FixedCooldownTimer timer;
    int rejectCount = 0;

    void CheckShowMissWorker(const WorkerDataBrk_Qv& data);

protected:
    void Start() override;
};

}  // namespace game
