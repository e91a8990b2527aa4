#pragma once

#include <memory>
#include <set>
#include <utility>

#include "app/AutoPlay/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace app {
class Sight;
}  // namespace app

namespace game {
class WorkerBrk_Qv;
}  // namespace game

namespace app::live {

class HouseDoor;
class LavaWatch;

// The main road: walk to the nearest free worker off the lava's course, tap its grab button, and carry
// it in through the own house's door to its deposit. Nothing to do when there is nothing to fetch or
// carry, and the plain walk goes on.
class FieldRun : public Behaviour {
public:
    FieldRun(std::shared_ptr<HouseDoor> door, std::shared_ptr<LavaWatch> lava)
        : door(std::move(door)), lava(std::move(lava)) {}
    bool Act(Pilot& pilot) override;

    // A worker it would fetch from `at`.
    bool SeesWorker(Sight& sight, const engine::Vector3& at) const;
    // Gives up the worker it walks to when the lava lies on the way.
    void AvoidLava(Sight& sight, const engine::Vector3& at);

private:
    bool CarryHome(Pilot& pilot, const engine::Vector3& at);
    bool FetchWorker(Pilot& pilot, const engine::Vector3& at);
    game::WorkerBrk_Qv* NearestFreeWorker(Sight& sight, const engine::Vector3& at) const;

    std::shared_ptr<HouseDoor> door;
    std::shared_ptr<LavaWatch> lava;
    engine::Ref<game::WorkerBrk_Qv> fetching;
    double fetchSince = 0.0;
    float fetchBest = 0.f;
    std::set<int> unreachable;  // workers given up on, by instance ID
    double homeSince = -1.0;
    // The walk home's next step, the nearest he came to it, since when (on the frames walked), and a
    // pause once held up.
    engine::Vector3 carryTo;
    float carryBest = 0.f;
    double carrySince = 0.0;
    int carryFrame = -2;
    double carryPausedUntil = -1.0;
};

}  // namespace app::live
