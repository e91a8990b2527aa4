/*
 * Checks that Math.h alone brings in the vector, quaternion and Mathf names, with their constants
 * usable in static_assert.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace engine {
namespace {

TEST(MathHeaders, ConstantsAreUsableAtCompileTime) {
    static_assert(Vector3::forward.z == 1.f);
    static_assert(Quaternion::identity.w == 1.f);
    static_assert(Mathf::Clamp01(2.f) == 1.f);
    EXPECT_EQ(Vector3(Vector2{1.f, 2.f}), Vector3(1.f, 2.f, 0.f));
}

}  // namespace
}  // namespace engine
