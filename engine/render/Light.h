#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

// A light source (state only). A disabled light, or one on an inactive object, gives no light.
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.f;
    float range = 10.f;  // point and spot lights
};

}  // namespace engine
