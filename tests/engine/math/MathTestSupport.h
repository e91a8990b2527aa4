/*
 * Gives the math tests printers for engine types and comparisons that allow for float error. The
 * comparisons return an AssertionResult, so EXPECT_TRUE reports both values and the tolerance or
 * angle instead of a bare "false".
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Math.h"

// Readable failure output and tolerance comparisons for the math tests.
namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The unary plus promotes each byte to int; without it the stream would write characters.
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "RGBA32(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}

// The tolerance holds for each axis by itself, not for the length of the difference. A NaN in any
// component fails, because its comparison is false.
inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance
                                       << " of " << testing::PrintToString(expected);
}

// Both points are lifted to the same z, so only x and y can differ.
inline testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    return Near(Vector3(actual), Vector3(expected), tolerance);
}

// Same rotation: q and -q both count.
inline testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                             float toleranceDegrees = 0.01f) {
    // The angle between the two rotations is compared, not their components, which is what lets
    // the sign differ.
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is " << angle
                                       << " degrees from " << testing::PrintToString(expected);
}

}  // namespace engine
