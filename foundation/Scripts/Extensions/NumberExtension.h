#pragma once

#include <cstdint>

namespace foundation {

struct NumberExtension {
    // min <= value <= max; false for NaN.
    static bool InRange(float value, float min, float max) { return min <= value && value <= max; }
    static bool InRange(int value, int min, int max) { return min <= value && value <= max; }
    // Whole mebibytes, rounded up, counted in single precision.
    static int GetMbSize(int64_t byteSize);
    // 1 when otherAngle lies ahead of sourceAngle the short way, -1 behind, 0 equal (one wrap only).
    static int CompareAngle(float sourceAngle, float otherAngle);
};

}  // namespace foundation
