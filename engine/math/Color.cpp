/*
 * Converts between RGB and HSV by cutting the hue circle into six sectors, in each of which one
 * channel is highest, one lowest and one ramps between them.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.f) return {v, v, v, 1.f};
    const float sector = (h - std::floor(h)) * 6.f;  // hue wraps: 1 is red again
    // A tiny negative h can round up to sector 6; clamped to 5 it gives f = 1 and still yields
    // red.
    const int i = Mathf::Clamp(static_cast<int>(sector), 0, 5);
    const float f = sector - static_cast<float>(i);
    const float p = v * (1.f - s), q = v * (1.f - s * f), t = v * (1.f - s * (1.f - f));
    switch (i) {
        case 0:
            return {v, t, p, 1.f};
        case 1:
            return {q, v, p, 1.f};
        case 2:
            return {p, v, t, 1.f};
        case 3:
            return {p, q, v, 1.f};
        case 4:
            return {t, p, v, 1.f};
        default:
            return {v, p, q, 1.f};
    }
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    const float maxC = Mathf::Max({rgb.r, rgb.g, rgb.b});
    const float minC = Mathf::Min({rgb.r, rgb.g, rgb.b});
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.f ? delta / maxC : 0.f;
    if (delta <= 0.f) {
        h = 0.f;
        return;
    }
    float hue;
    if (maxC == rgb.r) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (maxC == rgb.g) {
        hue = 2.f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.f + (rgb.r - rgb.g) / delta;
    }
    // Red's sector straddles 0, so magenta (1, 0, 1) comes out as -1, then -1/6, and wraps to 5/6.
    hue /= 6.f;
    if (hue < 0.f) hue += 1.f;
    h = hue;
}

}  // namespace engine
