#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "app/AutoPlay/Behaviour.h"
#include "engine/math/Vector3.h"

namespace app {
class Sight;
}  // namespace app

namespace game {
class WorkerHouseBrk_Qv;
}  // namespace game

namespace app::live {

class HouseDoor;

// The buttons that show over the world, before the house and the field: stands still while a button
// over the player fills, taps the strength stand's button when the player can pay; walks to the own
// house's lock pad while the house is unlocked, and to the strength stand while the world's money pays
// its next level. The pad is reached through the house's door; a pad that does nothing is given up for
// a while.
class WorldButtons : public Behaviour {
public:
    explicit WorldButtons(std::shared_ptr<HouseDoor> door) : door(std::move(door)) {}
    bool Act(Pilot& pilot) override;

private:
    bool Press(Pilot& pilot, const engine::Vector3& at);
    bool WalkToButton(Pilot& pilot, const engine::Vector3& at);
    // Where to go, and the house it stands in when it is the lock pad.
    static std::optional<engine::Vector3> Goal(Sight& sight, const game::WorkerHouseBrk_Qv*& in);

    std::shared_ptr<HouseDoor> door;
    double lastTapAt = -1.0;
    std::optional<engine::Vector3> goal;
    double goalSince = 0.0;
    float goalBest = 0.f;
    double pausedUntil = -1.0;
};

}  // namespace app::live
