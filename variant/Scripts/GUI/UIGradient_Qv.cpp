/*
 * Builds one matrix for the whole mesh from the rectangle and the angle, then recolours each
 * vertex by where its position falls along the gradient.
 */
#include "variant/Scripts/GUI/UIGradient_Qv.h"

#include "engine/core/Debug.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "variant/Scripts/GUI/UIGradientUtils_Qv.h"

namespace variant {

void UIGradient_Qv::ModifyMesh(engine::VertexHelper& mesh) {
    if (!enabled()) return;
    engine::Graphic* target = graphic();
    if (!target) {
        // Logged once per component, as the mesh can be rebuilt many times.
        if (!warned) engine::Debug::LogWarningFormat("[UIGradient] '{}' has no graphic to colour", name());
        warned = true;
        return;
    }
    const engine::Rect rect = target->rectTransform().rect();
    engine::Vector2 dir = UIGradientUtils_Qv::RotationDir(m_angle);
    if (!m_ignoreRatio) dir = UIGradientUtils_Qv::CompensateAspectRatio(rect, dir);
    const UIGradientUtils_Qv::Matrix2x3 local = UIGradientUtils_Qv::LocalPositionMatrix(rect, dir);
    for (int i = 0; i < mesh.currentVertCount(); ++i) {
        engine::UIVertex vertex = mesh.GetUIVertex(i);
        // Only the second coordinate is the gradient parameter. In a centred rectangle 100 high at
        // angle 0, a vertex at y = 25 gets 0.75.
        const float t = (local * engine::Vector2(vertex.position.x, vertex.position.y)).y;
        vertex.color = UIGradientUtils_Qv::Tint(m_color1, m_color2, t, vertex.color);
        mesh.SetUIVertex(vertex, i);
    }
}

}  // namespace variant
