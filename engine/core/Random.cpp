/*
 * Turns one file-wide generator state into numbers, points, rotations and colours. NextUInt
 * advances that state, and the other draws reach it through value or one of the Range overloads,
 * so they share a single sequence: adding, dropping or reordering a draw shifts what later callers
 * get. Saving the state with GetState and handing it back to SetState replays the sequence from
 * that point.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {

// Advances the caller's counter, so successive calls give successive words. Each mixing step is
// reversible, so different counters never give the same word.
constexpr uint32_t SplitMix32(uint32_t& counter) {
    uint32_t z = (counter += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

constexpr Random::State StateFromSeed(uint32_t seed) {
    uint32_t counter = seed;
    Random::State s;
    s.s0 = SplitMix32(counter);
    s.s1 = SplitMix32(counter);
    s.s2 = SplitMix32(counter);
    s.s3 = SplitMix32(counter);
    if ((s.s0 | s.s1 | s.s2 | s.s3) == 0u) s.s0 = 1u;  // xorshift never leaves the all-zero state
    return s;
}

// Computed at compile time, so a draw made during static initialisation elsewhere already finds a
// seeded state.
constinit Random::State g_state = StateFromSeed(0);

constexpr float kTwoPi = 2.f * Mathf::PI;

}  // namespace

void Random::InitState(uint32_t seed) { g_state = StateFromSeed(seed); }

Random::State Random::GetState() { return g_state; }

void Random::SetState(State state) {
    g_state = (state.s0 | state.s1 | state.s2 | state.s3) == 0u ? StateFromSeed(0) : state;
}

uint32_t Random::NextUInt() {
    // Marsaglia's xorshift128.
    State& s = g_state;
    // Must be taken from s0 before the shifts below overwrite it.
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ (t ^ (t >> 8));
    return s.s3;
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.f;
}

float Random::Range(float min, float max) {
    const double t = value();
    // Doubles keep max - min from overflowing for huge float bounds. With min 5 and max 2, t = 0
    // gives 5 and t = 1 gives 2, hence the sorted bounds for the clamp.
    const double r = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    const float lo = Mathf::Min(min, max), hi = Mathf::Max(min, max);
    return Mathf::Clamp(static_cast<float>(r), lo, hi);
}

int Random::Range(int min, int max) {
    // An empty range consumes no draw.
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Lemire's multiply-and-reject: unbiased, and the same draws on every platform.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(product);
    // The threshold is below span, so a low word of at least span is accepted without the costly
    // modulo.
    if (low < span) {
        // Equals 2^32 mod span through unsigned wrap-around: for span 6 it is 4, so low words 0 to
        // 3 are redrawn.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    // The high word lies in 0 to span - 1. Range(1, 7) with draw 0xC0000000 has high word 4 and
    // returns 5.
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        // Braces fix left-to-right evaluation, so x takes the first draw. Points in the square's
        // corners are retried, making the number of draws vary.
        const Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    // Uniform height and longitude give a uniform sphere (Archimedes' hat-box theorem).
    const float z = Range(-1.f, 1.f);
    const float phi = value() * kTwoPi;
    const float r = std::sqrt(Mathf::Max(0.f, 1.f - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

Quaternion Random::rotation() {
    // Shoemake's uniform unit quaternion.
    const float u1 = value(), u2 = value() * kTwoPi, u3 = value() * kTwoPi;
    // The squares of a and b sum to 1, giving unit length before rounding.
    const float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
    return Quaternion{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.normalized();
}

Color Random::ColorHSV() { return ColorHSV(0.f, 1.f, 0.f, 1.f, 0.f, 1.f, 1.f, 1.f); }

Color Random::ColorHSV(float hueMin, float hueMax) {
    return ColorHSV(hueMin, hueMax, 0.f, 1.f, 0.f, 1.f, 1.f, 1.f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0.f, 1.f, 1.f, 1.f);
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax) {
    return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1.f, 1.f);
}

// Takes four draws even where a range is a single value, so every overload advances the generator
// equally.
Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace engine
