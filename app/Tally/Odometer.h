#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace app {

// The distance a player walked over the ground, fed his position frame by frame; a jump of more than a
// few metres in one frame is a teleport, not a walk.
class Odometer {
public:
    // `at` is empty while there is no player: the next position starts a new walk.
    void Step(std::optional<engine::Vector3> at);
    double Metres() const { return metres; }

private:
    std::optional<engine::Vector3> last;
    double metres = 0.0;
};

}  // namespace app
