#pragma once

#include <cstddef>

#include "app/AutoPlay/Behaviour.h"
#include "engine/core/Ref.h"

namespace app {
class Sight;
}  // namespace app

namespace game {
class BoosterButtonBrk_Qv;
}  // namespace game

namespace app::live {

// Now and then a booster button of the HUD that has stock or its video badge, in turn, skipping one
// whose booster runs. A tap that started nothing (no video to watch) is not tried again for a long while.
class BoosterButtons : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    game::BoosterButtonBrk_Qv* NextIdle(Sight& sight);

    engine::Ref<game::BoosterButtonBrk_Qv> tapped;
    double lastTapAt = -1.0;
    size_t next = 0;
};

}  // namespace app::live
