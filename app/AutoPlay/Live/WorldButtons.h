#pragma once

#include <optional>

#include "app/AutoPlay/Behaviour.h"
#include "engine/math/Vector3.h"

namespace app {
class Sight;
}  // namespace app

namespace app::live {

// The buttons that show over the world, before the house and the field: stands still while a button
// over the player fills, taps the strength stand's button when the player can pay; walks to the own
// house's lock pad while the house is unlocked, and to the strength stand while the world's money pays
// its next level. A pad that does nothing is given up for a while.
class WorldButtons : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    bool Press(Pilot& pilot, const engine::Vector3& at);
    bool WalkToButton(Pilot& pilot, const engine::Vector3& at);
    static std::optional<engine::Vector3> Goal(Sight& sight);

    double lastTapAt = -1.0;
    std::optional<engine::Vector3> goal;
    double goalSince = 0.0;
    float goalBest = 0.f;
    double pausedUntil = -1.0;
};

}  // namespace app::live
