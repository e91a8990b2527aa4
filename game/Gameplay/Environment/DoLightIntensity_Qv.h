#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"

namespace game {

// Fades its light in from dark each time it is shown.
class DoLightIntensity_Qv : public engine::Component {
public:
    static constexpr float kFadeTime = 0.5f;

    engine::Ref<engine::Light> light;
    float Intensity = 1.f;
    engine::Tween tween;

    void DoLight();

protected:
    void OnEnable() override { DoLight(); }
    void OnDisable() override { tween.Kill(); }
};

}  // namespace game
