#pragma once

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace variant {

// A two-colour linear gradient over the graphic's rectangle, at any angle: `m_color2` where the gradient
// starts, `m_color1` where it ends, laid over the graphic's own vertex colours. At angle 0 it runs from
// the bottom up, at 90 from left to right.
class UIGradient_Qv : public engine::BaseMeshEffect {
public:
    engine::Color m_color1 = engine::Color::white;
    engine::Color m_color2 = engine::Color::white;
    float m_angle = 0.f;  // degrees
    // False tilts the direction with the rectangle's shape, so 45 degrees runs corner to corner.
    bool m_ignoreRatio = true;

    void ModifyMesh(engine::VertexHelper& mesh) override;

private:
    bool warned = false;
};

}  // namespace variant
