/*
 * Keeps two end transforms and redraws the line between them every frame. SetTarget and
 * ClearTarget only change the ends; the next Update passes them through Follow to Draw, which the
 * older guide line shares.
 */
#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace game {

void TutorialLine_Qv::SetTarget(engine::Transform* startPoint, engine::Transform* endPoint) {
    start = startPoint;
    end = endPoint;
}

void TutorialLine_Qv::ClearTarget() {
    start.reset();
    end.reset();
}

void TutorialLine_Qv::Follow(engine::LineRenderer* renderer, const engine::Transform* from,
                             const engine::Transform* to) {
    if (!from || !to) {
        // An empty list wipes the points drawn earlier, which would otherwise stay on screen.
        Draw(renderer, {});
        return;
    }
    Draw(renderer, {from->position(), to->position()});
}

void TutorialLine_Qv::Draw(engine::LineRenderer* renderer, const std::vector<engine::Vector3>& points) {
    if (!renderer) return;
    // The lift goes into a copy, so the caller's points stay as they were: a point at height 1 is
    // drawn at 1.2.
    std::vector<engine::Vector3> raised;
    raised.reserve(points.size());
    for (const auto& p : points) raised.push_back(p + engine::Vector3(0.f, kLift, 0.f));
    renderer->SetPositions(std::move(raised));
}

}  // namespace game
