#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::live {

// Steps out of the band a wave or tornado sweeps when one is about to reach the player; it has the
// player while it steers clear.
class DisasterDodge : public Behaviour {
public:
    bool Act(Pilot& pilot) override;
};

}  // namespace app::live
