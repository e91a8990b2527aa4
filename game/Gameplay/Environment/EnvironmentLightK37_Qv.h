#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

namespace game {

// Eases the main light's intensity toward its target, a share of the gap each frame.
class EnvironmentLightK37_Qv : public engine::Component {
public:
    engine::Ref<engine::Light> _light;
    float intensityUpdateSpeed = 1.f;  // per second
    float targetIntensity = 1.f;

protected:
    void Update() override;
};

}  // namespace game
