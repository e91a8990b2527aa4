#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace variant {

// Cycles a text's colour round the hue circle at full saturation and brightness, `speed` turns a second
// of game time.
class HueText_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> text;  // none only turns the hue
    float speed = 1.f;
    float hue = 0.f;  // 0..1

protected:
    void Update() override;
};

}  // namespace variant
