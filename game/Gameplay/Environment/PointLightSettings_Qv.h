#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

namespace game {

// Designer notes of a group of point lights: the intensity and range they were set up with.
class PointLightSettings_Qv : public engine::Component {
public:
    std::vector<engine::Ref<engine::Light>> lights;
    float intensity = 1.f;
    float range = 10.f;
};

}  // namespace game
