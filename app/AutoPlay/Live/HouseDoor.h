#pragma once

#include "engine/math/Vector3.h"

namespace game {
class WorkerHouseBrk_Qv;
}  // namespace game

namespace app::live {

// The way in at a house's door: a house's side walls stand between the field and its slots, so from
// outside the player goes to a spot in front of the door first, then through it. Remembers whether he
// has reached that spot, for every errand that walks him home.
class HouseDoor {
public:
    // Where to walk next from `at` to `target` in `house`: straight on within its walls, else the porch,
    // then the door. Read from where he stands, so an errand that led him out again sends him round.
    engine::Vector3 WayIn(const game::WorkerHouseBrk_Qv& house, const engine::Vector3& at,
                          const engine::Vector3& target);

private:
    static bool Inside(const game::WorkerHouseBrk_Qv& house, const engine::Vector3& at);
    // The porch, or the door once on the porch.
    engine::Vector3 Doorway(const game::WorkerHouseBrk_Qv& house, const engine::Vector3& at);

    bool atPorch = false;
};

}  // namespace app::live
