#include "game/Gameplay/World/TutorialLineBrk_Qv.h"

#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace game {

void TutorialLineBrk_Qv::SetTarget(engine::Transform* startPoint, engine::Transform* endPoint) {
    start = startPoint;
    end = endPoint;
}

void TutorialLineBrk_Qv::ClearTarget() {
    start.reset();
    end.reset();
}

void TutorialLineBrk_Qv::Init(const std::vector<engine::Vector3>& points) {
    if (!line) return;
    std::vector<engine::Vector3> raised;
    raised.reserve(points.size());
    for (const auto& p : points) raised.push_back(p + engine::Vector3(0.f, TutorialLine_Qv::kLift, 0.f));
    line->SetPositions(std::move(raised));
}

void TutorialLineBrk_Qv::Update() {
    if (!start || !end) {
        Init({});
        return;
    }
    Init({start->position(), end->position()});
}

}  // namespace game
