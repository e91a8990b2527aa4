/*
 * Checks the direction of the shorter turn between two angles, an inclusive range test and the
 * conversion of bytes to whole mebibytes.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "foundation/Scripts/Extensions/NumberExtension.h"

namespace {

using foundation::NumberExtension;

struct AngleCase {
    float source, other;
    int expected;
};
class CompareAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(CompareAngle, TellsTheShortWay) {
    EXPECT_EQ(NumberExtension::CompareAngle(GetParam().source, GetParam().other), GetParam().expected);
}

// 350 to 10 is 20 degrees upward across the wrap, so 1, and the reverse is -1. From 0, 181 is
// shorter as -179, so the sign flips just past 180.
INSTANTIATE_TEST_SUITE_P(Cases, CompareAngle,
                         testing::Values(AngleCase{350, 10, 1}, AngleCase{10, 350, -1}, AngleCase{90, 90, 0},
                                         AngleCase{0, 179, 1}, AngleCase{0, 181, -1}, AngleCase{0, -90, -1}));

TEST(NumberHelpers, RangeAndMebibytes) {
    EXPECT_TRUE(NumberExtension::InRange(5.f, 5.f, 5.f));
    // NaN lies in no range.
    EXPECT_FALSE(NumberExtension::InRange(std::nanf(""), 0.f, 1.f));
    EXPECT_FALSE(NumberExtension::InRange(6, 1, 5));
    EXPECT_EQ(NumberExtension::GetMbSize(0), 0);
    EXPECT_EQ(NumberExtension::GetMbSize(1), 1);
    EXPECT_EQ(NumberExtension::GetMbSize(1048576), 1);
    // One byte over a full mebibyte rounds up to 2.
    EXPECT_EQ(NumberExtension::GetMbSize(1048577), 2);
}

}  // namespace
