#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace engine {
class Button;
}  // namespace engine

namespace app {
class Sight;
}  // namespace app

namespace app::live {

// Once, after a while in the first world: opens the mode menu from the HUD and plays another world's
// card. When no other world is playable the run stays where it is.
class WorldChange : public Behaviour {
public:
    explicit WorldChange(double after) : after(after) {}
    bool Act(Pilot& pilot) override;

private:
    static engine::Button* HudModeButton(Sight& sight);

    double after;
    bool changed = false;
    double menuSeenAt = -1.0;
};

}  // namespace app::live
