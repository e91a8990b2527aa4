/*
 * Starts the pilot's new frame, then the first willing behaviour takes it.
 */
#include "app/AutoPlay/AutoPlayer.h"

namespace app {

void AutoPlayer::AfterFrame() {
    pilot.NewFrame();
    for (const auto& behaviour : behaviours) {
        if (behaviour->Act(pilot)) return;
    }
}

}  // namespace app
