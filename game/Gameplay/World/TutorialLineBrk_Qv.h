#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace game {

// The older guide line, kept for scenes that still carry it; it draws as TutorialLine_Qv does.
class TutorialLineBrk_Qv : public foundation::RecyclableObject {
public:
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;

    void SetTarget(engine::Transform* startPoint, engine::Transform* endPoint);
    void ClearTarget();
    void Init(const std::vector<engine::Vector3>& points) { TutorialLine_Qv::Draw(line.get(), points); }

protected:
    void Update() override { TutorialLine_Qv::Follow(line.get(), start.get(), end.get()); }
};

}  // namespace game
