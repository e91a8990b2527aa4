/*
 * Stores or clears the two ends that the inherited per-frame update hands to TutorialLine_Qv for
 * drawing.
 */
#include "game/Gameplay/World/TutorialLineBrk_Qv.h"

namespace game {

void TutorialLineBrk_Qv::SetTarget(engine::Transform* startPoint, engine::Transform* endPoint) {
    start = startPoint;
    end = endPoint;
}

void TutorialLineBrk_Qv::ClearTarget() {
    start.reset();
    end.reset();
}

}  // namespace game
