/*
 * Covers colour and hex text conversion, then a few small vector, quaternion and time helpers.
 * Colours are compared through their hex codes, so differences too small to change a byte do not
 * count.
 */
#include "foundation/Scripts/Extensions/ColorExtension.h"

#include <gtest/gtest.h>

#include "foundation/Scripts/Extensions/QuaternionExtension.h"
#include "foundation/Scripts/Extensions/TimeConst.h"
#include "foundation/Scripts/Extensions/Vector2Extension.h"

using engine::Color;
using foundation::ColorExtension;

namespace {

TEST(ColorExtension, HexTextsRoundTripAndBadTextsGiveTheDefault) {
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex; the last pair is alpha.
    EXPECT_EQ(ColorExtension::ToHexaCode(Color(1.f, 0.f, 0.5f, 1.f)), "#FF0080FF");
    const Color parsed = ColorExtension::ToColor("#FF000080", Color::black);
    EXPECT_NEAR(parsed.r, 1.f, 1e-3f);
    EXPECT_NEAR(parsed.a, 128.f / 255.f, 1e-3f);
    const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    const Color bad = ColorExtension::ToColor("no colour", fallback);
    EXPECT_EQ(ColorExtension::ToHexaCode(bad), ColorExtension::ToHexaCode(fallback));
    // 0.999 * 255 = 254.7 rounds to 255 and 0.001 * 255 = 0.26 rounds to 0, so both colours give
    // the same code.
    EXPECT_TRUE(ColorExtension::SameHexaCode(Color(1.f, 0.f, 0.f, 1.f), Color(0.999f, 0.f, 0.001f, 1.f)));
    // Alpha is part of the code, so the same red at half opacity does not match.
    EXPECT_FALSE(ColorExtension::SameHexaCode(Color(1.f, 0.f, 0.f, 1.f), Color(1.f, 0.f, 0.f, 0.5f)));
}

TEST(SmallHelpers, LazyVectorsQuaternionLerpAndTimeConstants) {
    const std::vector<engine::Vector2> flat{{1.f, 2.f}, {3.f, 4.f}};
    std::vector<engine::Vector3> lifted;
    for (const engine::Vector3 v : foundation::Vector2Extension::IEnumerableVector3(flat))
        lifted.push_back(v);
    ASSERT_EQ(lifted.size(), 2u);
    // The lifted vectors keep x and y and get z = 0.
    EXPECT_EQ(lifted[1], engine::Vector3(3.f, 4.f, 0.f));
    const auto half = HjExtension::QuaternionExtension::Lerp(engine::Quaternion::identity,
                                                             engine::Quaternion::Euler(0.f, 90.f, 0.f), 0.5f);
    EXPECT_NEAR(half.eulerAngles().y, 45.f, 0.01f);
    // Checked while compiling, so a wrong constant stops the build instead of failing the test.
    static_assert(foundation::TimeConst::SECONDS_PER_DAY == 86400);
    static_assert(foundation::TimeConst::MINUTES_PER_DAY == 1440);
}

}  // namespace
