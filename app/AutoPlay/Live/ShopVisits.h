#pragma once

#include <string>

#include "app/AutoPlay/Behaviour.h"

namespace engine {
class Button;
}  // namespace engine

namespace app::live {

// A while into the lava world, from its HUD: claims a claimable day of the daily rewards once, then buys
// the first locked skin of the skin shop with watched videos; each screen is closed when done. One
// errand, as a person makes it: the skin waits for the calendar, and both share one reading pace.
class ShopVisits : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    bool ClaimDaily(Pilot& pilot);
    bool BuySkin(Pilot& pilot);
    bool MayOpen(Pilot& pilot) const;
    bool TapDue() const;
    void Tap(Pilot& pilot, const engine::Button& button);

    bool dailyDone = false;
    bool skinDone = false;
    int skinTaps = 0;
    int hudTaps = 0;
    std::string skinTarget;
    double tapAt = -1.0;
};

}  // namespace app::live
