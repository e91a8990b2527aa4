#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::live {

// The get-money popup: its video claim once it has shown a moment, its plain claim when no video paid.
// It has the player while the popup is up.
class BonusMoney : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    double seenAt = -1.0;
    double tapAt = -1.0;
    int tries = 0;
};

}  // namespace app::live
