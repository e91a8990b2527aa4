#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::live {

// When the HUD's rebirth notice shows: opens the rebirth popup, claims by its button, and closes it
// again. One claim an opening: the next rebirth needs more speed than the one just claimed.
class RebirthClaim : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    bool claimTapped = false;
    double tapAt = -1.0;
};

}  // namespace app::live
