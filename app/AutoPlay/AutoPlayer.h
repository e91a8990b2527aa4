#pragma once

#include <memory>
#include <vector>

#include "app/AutoPlay/Behaviour.h"
#include "app/AutoPlay/Pilot.h"

namespace app {

// Plays a game as a person would, for `game --autoplay`: run after each frame, it hands the pilot to
// its behaviours in priority order until one acts. It plays only through the input; it reads the world
// only to choose where to go and what to tap, so the same seed and start save give the same run.
class AutoPlayer {
public:
    using Behaviours = std::vector<std::unique_ptr<Behaviour>>;

    AutoPlayer(engine::InputService& input, Behaviours behaviours)
        : pilot(input), behaviours(std::move(behaviours)) {}

    void AfterFrame();
    int Taps() const { return pilot.Taps(); }

private:
    Pilot pilot;
    Behaviours behaviours;
};

}  // namespace app
