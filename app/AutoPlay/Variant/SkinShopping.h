#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::variant {

// Once play has gone on a while, the skin screen from the HUD's shop button: a skin not owned yet for one
// video, then the screen closed again. It has the player while the screen shows.
class SkinShopping : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    double playSince = -1.0;
    double lastVisitAt = -1.0;
    bool watched = false;  // this visit's video has been asked for
};

}  // namespace app::variant
