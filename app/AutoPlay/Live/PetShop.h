#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::live {

// Once a pet is affordable, after the first minute: opens the pet window from the HUD, buys the
// cheapest pet the money covers, makes sure one is equipped and closes the window. The window pauses
// the game, so the errand has a budget of taps and ends by closing it.
class PetShop : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    bool done = false;
    int taps = 0;
    double windowSeenAt = -1.0;
};

}  // namespace app::live
