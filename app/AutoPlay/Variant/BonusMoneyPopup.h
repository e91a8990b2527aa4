#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::variant {

// The get-money popup: read a moment, then claimed, every other time with the video and otherwise with
// the plain collect; a video that pays nothing leaves the plain collect. It has the player while the popup
// is up.
class BonusMoneyPopup : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    double seenAt = -1.0;
    double tapAt = -1.0;
    int tries = 0;     // taps on this opening
    int openings = 0;  // popups seen
};

}  // namespace app::variant
