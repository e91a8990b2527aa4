#pragma once

#include <optional>

#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace variant {

// Watches the workers that ride off the conveyor unbought and now and then offers one just ahead of the
// player's progress; each refusal makes the next offer wait longer. A world may go without it.
class WorkerUtilities_Qv : public foundation::Singleton<WorkerUtilities_Qv> {
public:
    float baseTime = 0.f;      // seconds before the first offer
    float increaseTime = 0.f;  // added to the wait a refusal
    int maxGap = 0;            // how far past the highest bought worker an offer may be
    std::optional<foundation::FixedCooldownTimer> timer;
    int rejectCount = 0;

    // A conveyor worker rode off unbought: when the wait is over and it is just ahead of the player's
    // progress, the missing-worker popup offers it.
    void CheckShowMissWorker(const WorkerData_Qv::Ptr& data);
    // The offer's outcome; a refusal lengthens the wait.
    void OnOfferClosed(bool completed);
    // Whether a missed worker of `index` may be offered with `highest` the highest bought worker's Index.
    bool Qualifies(int index, int highest) const;

protected:
    void Start() override;
};

}  // namespace variant
