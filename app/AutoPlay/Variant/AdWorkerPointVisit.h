#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::variant {

// Now and then, while a worker stands on the world's ad worker point and the house has room for it: walk
// into the spot and stand there until its count-down fills and the video plays, stepping out and in again
// while the price is not paid yet. A visit that makes no headway is given up until the next.
class AdWorkerPointVisit : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    enum class Phase { Idle, Going, SteppingOut };
    // Broken off by another screen or errand, it is tried again soon; paid or given up, much later.
    void EndVisit(Pilot& pilot, bool brokenOff);

    Phase phase = Phase::Idle;
    double nextVisitAt = -1.0;
    double visitSince = 0.0;
    double headwayAt = 0.0;
    float bestDistance = 0.f;
    bool sawVideo = false;
    int stopsSeen = 0;
};

}  // namespace app::variant
