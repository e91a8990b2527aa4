/*
 * Compares GrowOverLevels with a plain loop that applies value * factor + add once a level. Up to
 * level 1024 both parts of the number must be equal; above that only the logarithms are compared,
 * within a small tolerance.
 */
#include "game/Data/Level/LevelGrowth.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {
using foundation::BigNumber;

// What the formulas took before: one product and one sum a level.
BigNumber Stepwise(BigNumber value, float factor, const BigNumber& add, int level) {
    for (int i = 0; i < level; ++i) value = value * factor + add;
    return value;
}

// A BigNumber is baseValue times 1000 to the exponent, so 5 with exponent 1 gives 0.699 + 3 =
// 3.699. Working on logarithms keeps values comparable that a double could not hold.
double Log10(const BigNumber& n) { return std::log10(n.baseValue) + 3.0 * n.exponent; }

struct GrowthCase {
    float factor;
    double add;
    int level;
};
class LevelGrowth : public testing::TestWithParam<GrowthCase> {};

TEST_P(LevelGrowth, MatchesTheStepwiseLoopExactlyAtFirstAndClosely) {
    const GrowthCase& c = GetParam();
    const BigNumber start(12.5);
    const BigNumber add(c.add);
    const BigNumber fast = game::GrowOverLevels(start, c.factor, add, c.level);
    const BigNumber slow = Stepwise(start, c.factor, add, c.level);
    if (c.level <= 1024) {
        EXPECT_EQ(fast.baseValue, slow.baseValue);
        EXPECT_EQ(fast.exponent, slow.exponent);
    } else {
        // The tolerance is relative, but never below 1e-9: factor 0 with add 2 ends at 2, whose
        // logarithm is only 0.301.
        EXPECT_NEAR(Log10(fast), Log10(slow), 1e-9 * std::max(1.0, Log10(slow)));
    }
}

// 1024 and 1025 sit on both sides of the exact limit. Factor 1 is a pure sum, 12.5 + 5 * 5001 =
// 25017.5, and factor 0.5 with add 7 settles at 7 / (1 - 0.5) = 14.
INSTANTIATE_TEST_SUITE_P(Cases, LevelGrowth,
                         testing::Values(GrowthCase{1.5f, 0.0, 0}, GrowthCase{1.5f, 0.0, 7},
                                         GrowthCase{1.15f, 3.0, 1024}, GrowthCase{1.15f, 3.0, 1025},
                                         GrowthCase{1.001f, 0.0, 40000}, GrowthCase{1.f, 5.0, 5001},
                                         GrowthCase{0.5f, 7.0, 3000}, GrowthCase{2.f, 1.0, 123457},
                                         GrowthCase{0.f, 2.0, 2000}));

}  // namespace
