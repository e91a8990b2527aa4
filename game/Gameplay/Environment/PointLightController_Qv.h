#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"

namespace game {

// Keeps only the point lights nearest the player on: at most `maxActiveLights`, none beyond
// `maxDistance`, checked every `delay`.
class PointLightController_Qv : public engine::Component {
public:
    std::vector<engine::Ref<engine::Light>> lights;
    foundation::FixedCooldownTimer delay{0.5f};
    int maxActiveLights = 8;
    float maxDistance = 30.f;
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Light>> lightOnList;

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();
};

}  // namespace game
