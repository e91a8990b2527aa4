#pragma once

#include <memory>
#include <utility>

#include "app/AutoPlay/Behaviour.h"

namespace app::live {

class LavaWatch;

// The lava world's speed window, opened from the HUD when its mark says the next level is affordable
// and the money pays for a few: the biggest row the money covers well, then the close button.
class SpeedShop : public Behaviour {
public:
    explicit SpeedShop(std::shared_ptr<LavaWatch> lava) : lava(std::move(lava)) {}
    bool Act(Pilot& pilot) override;

private:
    bool BuyInWindow(Pilot& pilot);

    std::shared_ptr<LavaWatch> lava;
    double openedAt = -1.0;
    bool bought = false;
};

}  // namespace app::live
