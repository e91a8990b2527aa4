#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

namespace game {

// One frame of a hue cycle: wraps back by one once past 1.
inline float AdvanceHue(float hue, float delta) {
    hue += delta;
    return hue > 1.f ? hue - 1.f : hue;
}

// Cycles a light through every hue at full saturation and value.
class HueLight_Qv : public engine::Component {
public:
    engine::Ref<engine::Light> mainLight;
    float speed = 1.f;
    float hue = 0.f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
