#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The game's one global random generator: xorshift128, seeded through splitmix32, with our own mapping to
// ranges so a seed gives the same integer and float-range sequence on every platform and standard library.
// (The geometric draws use sin/cos/sqrt, so they are as portable as the platform's libm.) The seed at
// program start is 0. Not thread-safe: draw from the game thread.
class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    static void InitState(uint32_t seed);
    static void Seed(uint32_t seed) { InitState(seed); }
    static State GetState();
    // A state of all zeros would stick at zero forever; it is replaced by the seed-0 state.
    static void SetState(State state);

    // Uniform in [min, max], both ends included; with min > max still a value between the two.
    static float Range(float min, float max);
    // Uniform in [min, max), the upper end excluded; min when max <= min.
    static int Range(int min, int max);
    // Uniform in [0, 1], both ends included.
    static float value();

    // Uniform in the disc / ball of radius 1 (magnitude <= 1).
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    // Uniform on the sphere of radius 1.
    static Vector3 onUnitSphere();
    // Uniform over all rotations.
    static Quaternion rotation();
    static Quaternion rotationUniform() { return rotation(); }

    // Hue, saturation, value and alpha each uniform in their range (all 0..1); alpha defaults to 1.
    static Color ColorHSV();
    static Color ColorHSV(float hueMin, float hueMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax);
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax, float alphaMin, float alphaMax);

    // The next raw 32 bits; every other draw is built on this.
    static uint32_t NextUInt();
};

}  // namespace engine
