#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::variant {

// The how-to-play popup that opens at play and pauses the game: read for a moment, then closed with its
// close button.
class InformationPopup : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    double seenAt = -1.0;
};

}  // namespace app::variant
