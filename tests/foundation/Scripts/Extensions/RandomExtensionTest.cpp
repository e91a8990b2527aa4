/*
 * Draws from the random helpers and checks the hit share for a ratio and the closed bounds for a
 * pair. Both tests seed the shared generator first, so their results repeat and don't depend on
 * what was drawn before.
 */
#include "foundation/Scripts/Extensions/RandomExtension.h"

#include <cmath>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

using foundation::RandomExtension;

struct ChanceCase {
    float ratio;
    double expectedShare;
    double tolerance;
};
class Chance : public testing::TestWithParam<ChanceCase> {};

TEST_P(Chance, HitsAboutTheClampedRatio) {
    engine::Random::InitState(31);
    constexpr int kDraws = 200000;
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += RandomExtension::Bool(GetParam().ratio) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(hits) / kDraws, GetParam().expectedShare, GetParam().tolerance);
}

// A share of 0.0001 with an equal tolerance accepts 0 to 0.0002, so at most about 40 hits in
// 200000 draws pass for the zero, negative and NaN ratios.
INSTANTIATE_TEST_SUITE_P(Ratios, Chance,
                         testing::Values(ChanceCase{0.f, 0.0001, 0.0001}, ChanceCase{-3.f, 0.0001, 0.0001},
                                         ChanceCase{std::nanf(""), 0.0001, 0.0001},
                                         ChanceCase{0.25f, 0.25, 0.01}, ChanceCase{1.f, 1.0, 0.0001},
                                         ChanceCase{2.f, 1.0, 0.0001}));

TEST(RandomPair, DrawsWithinBothEnds) {
    engine::Random::InitState(5);
    for (int i = 0; i < 100; ++i) {
        const float v = RandomExtension::Random({2.f, 3.f});
        EXPECT_GE(v, 2.f);
        EXPECT_LE(v, 3.f);
    }
    EXPECT_FLOAT_EQ(RandomExtension::Random({4.f, 4.f}), 4.f);
}

}  // namespace
