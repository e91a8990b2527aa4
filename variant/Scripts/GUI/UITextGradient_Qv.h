#pragma once

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace variant {

// The gradient of UIGradient_Qv laid over each character of a text on its own, whatever the text's
// size: at angle 0 every letter runs from `m_color2` at its foot to `m_color1` at its top.
class UITextGradient_Qv : public engine::BaseMeshEffect {
public:
    engine::Color m_color1 = engine::Color::white;
    engine::Color m_color2 = engine::Color::white;
    float m_angle = 0.f;  // degrees

    void ModifyMesh(engine::VertexHelper& mesh) override;
};

}  // namespace variant
