#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace game {

// A pooled guide line drawn on the ground between two transforms; either end may be gone, and then the
// line draws nothing.
class TutorialLine_Qv : public foundation::RecyclableObject {
public:
    // Lifts the line off the ground so it is not hidden by it.
    static constexpr float kLift = 0.2f;

    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;

    void SetTarget(engine::Transform* startPoint, engine::Transform* endPoint);
    void ClearTarget();
    void Init(const std::vector<engine::Vector3>& points) { Draw(line.get(), points); }

    // What every guide line does each frame: both ends' positions, or no points once either is gone.
    static void Follow(engine::LineRenderer* renderer, const engine::Transform* from,
                       const engine::Transform* to);
    static void Draw(engine::LineRenderer* renderer, const std::vector<engine::Vector3>& points);

protected:
    void Update() override { Follow(line.get(), start.get(), end.get()); }
};

}  // namespace game
