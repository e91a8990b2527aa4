/*
 * Holds colours in two forms, float channels for arithmetic and bytes for compact storage, with
 * implicit conversions between them. The float form does its maths channel by channel, alpha
 * included, and never clamps a result, so sums and products may leave 0..1. Range is enforced on
 * the way to bytes, where each channel is clamped and rounded. Equality differs too: float colours
 * compare approximately through Vector4, byte colours exactly.
 */
#pragma once

#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// Linear RGBA with float channels, nominally 0..1 (values outside are kept, e.g. for HDR).
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit both ways, so a vector and a colour never mix unnoticed; operator== relies on this
    // pair to reuse the vector comparison.
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    // Only declared here, because Color is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color white;
    static const Color black;
    static const Color clear;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;

    // Indices 0 to 2 pick r, g and b; every other value lands on a.
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out; a result above 1 marks an HDR colour.
    constexpr float maxColorComponent() const { return Mathf::Max({r, g, b}); }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Tints one colour by the other. Alpha multiplies as well: 0.5 times 0.5 leaves 0.25.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha too, so halving an opaque colour also makes it half transparent.
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    constexpr Color& operator+=(Color y) { return *this = *this + y; }
    constexpr Color& operator*=(Color y) { return *this = *this * y; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    // Approximate, like the vectors: equal when the RGBA distance is below 1e-5.
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // t outside 0..1 extrapolates: from 0.2 to 0.5 at t = 2 gives 0.8.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Hue, saturation and value all 0..1; alpha of the result is 1.
    static Color HSVToRGB(float h, float s, float v);
    // Alpha is dropped. Greys, black included, have no hue of their own and report h = 0 and s =
    // 0.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
};

inline constexpr Color Color::white{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::black{0.f, 0.f, 0.f, 1.f};
// Transparent black, unlike a default-constructed Color, whose alpha is 1.
inline constexpr Color Color::clear{0.f, 0.f, 0.f, 0.f};
inline constexpr Color Color::red{1.f, 0.f, 0.f, 1.f};
inline constexpr Color Color::green{0.f, 1.f, 0.f, 1.f};
inline constexpr Color Color::blue{0.f, 0.f, 1.f, 1.f};
// A warm yellow (255, 235, 4) rather than pure (1, 1, 0), which reads greenish on screen.
inline constexpr Color Color::yellow{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
inline constexpr Color Color::cyan{0.f, 1.f, 1.f, 1.f};
inline constexpr Color Color::magenta{1.f, 0.f, 1.f, 1.f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.f};

// RGBA with a byte a channel. From Color: each channel is clamped to 0..1, times 255, rounded (ties to
// even). To Color: each byte over 255.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Lossy: 1.7 is stored as 255 and -0.2 as 0, so HDR values do not survive a round trip.
    Color32(Color c)  // NOLINT(google-explicit-constructor)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const {  // NOLINT(google-explicit-constructor)
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

    // Channel-wise, on bytes; t is clamped.
    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        // q - p is computed as int and may be negative: 200 to 100 at t = 0.25 gives 175. The
        // clamp stops an extrapolated value such as 300 from wrapping round in the byte.
        auto mix = [t](uint8_t p, uint8_t q) {
            return static_cast<uint8_t>(Mathf::Clamp(Mathf::RoundToInt(p + (q - p) * t), 0, 255));
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }

private:
    // 0.5 becomes 127.5 and rounds to the even 128. NaN passes through the clamp but RoundToInt
    // turns it into 0.
    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.f));
    }
};

}  // namespace engine
