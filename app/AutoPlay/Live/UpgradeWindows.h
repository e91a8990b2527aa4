#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace engine {
class Button;
}  // namespace engine

namespace app::live {

// The jump and roller worlds' upgrade windows: opened from the HUD when its notice shows and the money
// has some to spare, read, one row bought, closed again; then a while before the next visit.
class UpgradeWindows : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    bool Open(Pilot& pilot);
    bool BuyInJumpWindow(Pilot& pilot);
    bool BuyInRollerWindow(Pilot& pilot);
    static void TapOnce(Pilot& pilot, const engine::Button& button);

    double windowSeenAt = -1.0;
    bool rowTapped = false;
    double nextVisitAt = 0.0;
};

}  // namespace app::live
