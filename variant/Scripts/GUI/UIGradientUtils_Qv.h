#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIVertex.h"

namespace variant {

// The math the UI gradients share: where a point of a graphic's rectangle falls along a gradient at an
// angle, and mixing colours and vertices.
class UIGradientUtils_Qv {
public:
    struct Matrix2x3 {
        float m00, m01, m02, m10, m11, m12;

        // Mind the first row's minus: it pairs with the signs LocalPositionMatrix builds.
        engine::Vector2 operator*(engine::Vector2 v) const {
            return {m02 + v.x * m00 - v.y * m01, m12 + v.x * m10 + v.y * m11};
        }
    };

    // A unit quad's corners in the order a text's character quads come: top left, top right, bottom
    // right, bottom left.
    static constexpr std::array<engine::Vector2, 4> VerticePositions{
        engine::Vector2{0.f, 1.f}, engine::Vector2{1.f, 1.f}, engine::Vector2{1.f, 0.f},
        engine::Vector2{0.f, 0.f}};

    // The product with a local position of `rect` has that position's gradient parameter along `dir`
    // as its second coordinate.
    static Matrix2x3 LocalPositionMatrix(const engine::Rect& rect, engine::Vector2 dir);
    static engine::Vector2 RotationDir(float angle);
    // The direction squeezed by the rectangle's aspect, normalised; zero when nothing is left of it.
    static engine::Vector2 CompensateAspectRatio(const engine::Rect& rect, engine::Vector2 dir);
    // Unclamped; 0 when a equals b.
    static float InverseLerp(float a, float b, float v);
    static engine::Color Bilerp(engine::Color a1, engine::Color a2, engine::Color b1, engine::Color b2,
                                engine::Vector2 t);
    // Position and texture coordinate mixed unclamped; the colour per 8-bit channel, truncated.
    static void Lerp(const engine::UIVertex& a, const engine::UIVertex& b, float t, engine::UIVertex& c);
    // The gradient's colour at `t`, clamped to the ends, laid over a vertex colour as 8-bit channels.
    static engine::Color Tint(engine::Color color1, engine::Color color2, float t, engine::Color vertex);
};

}  // namespace variant
