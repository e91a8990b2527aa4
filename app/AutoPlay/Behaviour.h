#pragma once

namespace app {

class Pilot;

// One thing the autoplay knows how to do. The autoplay asks its behaviours in priority order each
// frame; the first that acts has the player for that frame. A behaviour keeps only its own state.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    // True when it used the frame (steered, tapped or waits on something); false lets the next one act.
    virtual bool Act(Pilot& pilot) = 0;
};

}  // namespace app
