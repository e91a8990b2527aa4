#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::variant {

// The missed-worker offer: looked at a moment, then taken for a video every other time and refused with
// its close button otherwise; a video that pays nothing is tried once more before the refusal.
class MissedWorkerPopup : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    double seenAt = -1.0;
    double tapAt = -1.0;
    int tries = 0;
    int offers = 0;
};

}  // namespace app::variant
