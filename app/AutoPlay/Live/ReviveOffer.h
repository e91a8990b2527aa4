#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::live {

// The revive offer that shows after a death: its video twice, then the way home. A person watches the
// video through; a tap on the offer beneath it would refuse what it pays for.
class ReviveOffer : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    int taps = 0;
    double tapAt = -1.0;
};

}  // namespace app::live
