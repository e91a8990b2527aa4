/*
 * Turns an angle into a direction, optionally fits it to a rectangle's shape, then builds a matrix
 * that maps local positions to gradient parameters. Tint turns such a parameter into a colour.
 */
#include "variant/Scripts/GUI/UIGradientUtils_Qv.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace variant {
using engine::Color;
using engine::Color32;
using engine::Vector2;

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kMinDirection = 0.00001f;
}  // namespace

UIGradientUtils_Qv::Matrix2x3 UIGradientUtils_Qv::LocalPositionMatrix(const engine::Rect& rect, Vector2 dir) {
    const float c = dir.x;
    const float s = dir.y;
    const float w = rect.width;
    const float h = rect.height;
    // The rectangle's centre in units of its size, taken off below so that the centre maps to 0.5.
    // Width and height must not be zero, as both divide. For a centred rectangle 50 high and
    // direction (1, 0), y = -25 gives 0 and y = 25 gives 1.
    const float ax = rect.xMin() / w + 0.5f;
    const float ay = rect.yMin() / h + 0.5f;
    return {c / w, s / h, -(ax * c - ay * s - 0.5f), s / w, c / h, -(ax * s + ay * c - 0.5f)};
}

// Takes degrees: 0 gives (1, 0) and 90 about (0, 1).
Vector2 UIGradientUtils_Qv::RotationDir(float angle) {
    const float a = angle * kDegToRad;
    return {std::cos(a), std::sin(a)};
}

Vector2 UIGradientUtils_Qv::CompensateAspectRatio(const engine::Rect& rect, Vector2 dir) {
    const Vector2 squeezed{dir.x * (rect.height / rect.width), dir.y};
    const float length = std::sqrt(squeezed.x * squeezed.x + squeezed.y * squeezed.y);
    // Negated so that a NaN length, as a 0 by 0 rectangle gives, also yields the zero direction.
    if (!(length > kMinDirection)) return {0.f, 0.f};
    return {squeezed.x / length, squeezed.y / length};
}

float UIGradientUtils_Qv::InverseLerp(float a, float b, float v) { return a != b ? (v - a) / (b - a) : 0.f; }

// t.x mixes within each pair and t.y between the pairs, so t = (0, 1) gives b1.
Color UIGradientUtils_Qv::Bilerp(Color a1, Color a2, Color b1, Color b2, Vector2 t) {
    return Color::LerpUnclamped(Color::LerpUnclamped(a1, a2, t.x), Color::LerpUnclamped(b1, b2, t.x), t.y);
}

void UIGradientUtils_Qv::Lerp(const engine::UIVertex& a, const engine::UIVertex& b, float t,
                              engine::UIVertex& c) {
    c.position = engine::Vector3::LerpUnclamped(a.position, b.position, t);
    c.uv0 = Vector2::LerpUnclamped(a.uv0, b.uv0, t);
    const Color32 from(a.color);
    const Color32 to(b.color);
    // Truncated like a byte cast; kept in a byte's range, as a t outside 0..1 can leave it.
    const auto mix = [t](uint8_t p, uint8_t q) {
        // The difference is taken as an int, so a falling channel works too: 200 to 100 at 0.25
        // gives 175.
        const float value = static_cast<float>(p) + static_cast<float>(q - p) * t;
        return static_cast<uint8_t>(engine::Mathf::Clamp(value, 0.f, 255.f));
    };
    c.color = Color32(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a));
}

Color UIGradientUtils_Qv::Tint(Color color1, Color color2, float t, Color vertex) {
    // Counted from color2, so t = 0 gives color2 and t = 1 gives color1.
    const Color gradient = color2 + (color1 - color2) * engine::Mathf::Clamp01(t);
    return Color32(gradient * vertex);
}

}  // namespace variant
