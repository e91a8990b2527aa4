#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/AutoPlay/Behaviour.h"
#include "engine/math/Vector3.h"

namespace app {
class Sight;
}  // namespace app

namespace app::variant {

// When nothing else wants the player: out of his house's door and along the world's road, up onto the
// ledge with a jump from in front of it, through the wind to the teleport gate, and home again; a leg
// that makes no progress is given up for the next.
class RoadWalk : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

    struct Leg {
        engine::Vector3 to;
        bool jumpUp = false;  // the leg climbs onto what it leads to: jump when in front of it
    };
    // The legs of the current world, in walking order; empty before the world and the house are in.
    static std::vector<Leg> Road(Sight& sight);

private:
    size_t next = 0;
    std::optional<Leg> leg;
    double legSince = 0.0;
    int actedFrame = -1;  // the last frame it had the player
    double jumpedAt = -1.0;
    float bestDistance = 0.f;
    int stopsSeen = 0;
};

}  // namespace app::variant
