#include "variant/Scripts/GUI/UITextGradient_Qv.h"

#include <cstddef>

#include "engine/ui/VertexHelper.h"
#include "variant/Scripts/GUI/UIGradientUtils_Qv.h"

namespace variant {

void UITextGradient_Qv::ModifyMesh(engine::VertexHelper& mesh) {
    if (!enabled()) return;
    const engine::Vector2 dir = UIGradientUtils_Qv::RotationDir(m_angle);
    // Each character is a quad of four vertices in the text's corner order; its corners stand on a unit
    // quad, so every character gets the whole gradient.
    const float offset = 0.5f * dir.y + 0.5f * dir.x - 0.5f;
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        const engine::Vector2 p = UIGradientUtils_Qv::VerticePositions[static_cast<size_t>(i % 4)];
        const float t = dir.y * p.x + dir.x * p.y - offset;
        engine::UIVertex vertex = mesh.GetUIVertex(i);
        vertex.color = UIGradientUtils_Qv::Tint(m_color1, m_color2, t, vertex.color);
        mesh.SetUIVertex(vertex, i);
    }
}

}  // namespace variant
