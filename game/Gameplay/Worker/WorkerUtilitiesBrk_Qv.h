#pragma once

#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

// Paces the missed-worker offer; for now it only keeps its timer going.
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
