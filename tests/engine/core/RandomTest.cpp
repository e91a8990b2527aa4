/*
 * Checks the global random generator: fixed sequences for a seed, saving and restoring its state,
 * the bounds and spread of ranges, and the geometric and colour draws. All draws advance one
 * shared state, so the order of calls within a test decides the values it sees. The fixture seeds
 * that state before each test, which makes even the statistical checks give the same result on
 * each run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace engine {
namespace {

// Each test starts from a known seed and leaves the global generator as it found it.
class RandomTest : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the seeding, or TearDown would put back the seeded state instead of the
        // earlier one.
        saved = Random::GetState();
        Random::InitState(12345);
    }
    void TearDown() override { Random::SetState(saved); }

    static std::vector<uint32_t> Draw(int count) {
        std::vector<uint32_t> out;
        for (int i = 0; i < count; ++i) out.push_back(Random::NextUInt());
        return out;
    }

private:
    Random::State saved;
};

TEST_F(RandomTest, SequenceIsFixedForASeed) {
    // Pinned values: a change here changes every seeded replay and saved game on every platform.
    EXPECT_EQ(Draw(4), (std::vector<uint32_t>{0x457223C5u, 0x63C8D4DDu, 0xA69ADE3Cu, 0x0267648Cu}));
    Random::InitState(0);
    EXPECT_EQ(Draw(2), (std::vector<uint32_t>{0x8F79F96Fu, 0x043B5A08u}));
    Random::InitState(12345);
    // These are the first four pinned numbers again, scaled: 0x457223C5 is about 0.271 of 2^32 and
    // gives 27, and the second, about 0.390, gives 38 - 50 = -12.
    EXPECT_EQ(Random::Range(0, 100), 27);
    EXPECT_EQ(Random::Range(-50, 50), -12);
    EXPECT_FLOAT_EQ(Random::value(), 0.650800645f);
    EXPECT_FLOAT_EQ(Random::Range(-1.f, 1.f), -0.981219769f);
}

TEST_F(RandomTest, SameSeedSameSequenceDifferentSeedDifferent) {
    const std::vector<uint32_t> first = Draw(100);
    // Seeding after 100 draws must start the sequence afresh, with nothing left over from the
    // earlier state.
    Random::Seed(12345);
    EXPECT_EQ(Draw(100), first);
    Random::InitState(12346);
    EXPECT_NE(Draw(100), first);
}

TEST_F(RandomTest, StateSaveAndRestoreReplays) {
    // Moves off the seeded start, so that restoring is tested from the middle of a sequence.
    Draw(17);
    const Random::State mid = Random::GetState();
    const float a = Random::Range(0.f, 10.f);
    const int b = Random::Range(0, 1000);
    const Vector3 c = Random::insideUnitSphere();
    // The calls below repeat the same order as above; in another order the values would differ.
    Random::SetState(mid);
    EXPECT_EQ(Random::Range(0.f, 10.f), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
    EXPECT_EQ(Random::insideUnitSphere(), c);
}

TEST_F(RandomTest, AllZeroStateDoesNotStick) {
    Random::SetState({});
    EXPECT_NE(Random::GetState(), Random::State{});
    // A single draw may rightly be zero, so two are combined: the result is zero only if both are.
    EXPECT_NE(Random::NextUInt() | Random::NextUInt(), 0u);
}

struct FloatRangeCase {
    float min, max;
};

class RandomFloatRange : public RandomTest, public testing::WithParamInterface<FloatRangeCase> {};

TEST_P(RandomFloatRange, StaysWithinBothEndsAndReachesNearThem) {
    const FloatRangeCase& c = GetParam();
    // The ends may come in reverse, as in the case 3 to -2, so they are sorted before the bounds
    // are checked.
    const float lo = Mathf::Min(c.min, c.max), hi = Mathf::Max(c.min, c.max);
    // Each starts at the opposite end, so that the draws pull them outwards.
    float seenLo = hi, seenHi = lo;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(c.min, c.max);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
        seenLo = Mathf::Min(seenLo, v);
        seenHi = Mathf::Max(seenHi, v);
    }
    // Within one percent of the width: for -2 to 3 the lowest draw must be at most -1.95.
    EXPECT_LE(seenLo, lo + (hi - lo) * 0.01f);
    EXPECT_GE(seenHi, hi - (hi - lo) * 0.01f);
}

// Near 1e6 floats lie 0.0625 apart, so the one percent margin rounds away and both ends must be
// hit exactly. The last case checks a very wide range.
INSTANTIATE_TEST_SUITE_P(Cases, RandomFloatRange,
                         testing::Values(FloatRangeCase{0, 1}, FloatRangeCase{-2, 3}, FloatRangeCase{3, -2},
                                         FloatRangeCase{1e6f, 1e6f + 1}, FloatRangeCase{-1e30f, 1e30f}));

TEST_F(RandomTest, FloatRangeOfEqualEndsIsThatValue) {
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
    }
}

struct IntRangeCase {
    int min, max;
};

class RandomIntRange : public RandomTest, public testing::WithParamInterface<IntRangeCase> {};

TEST_P(RandomIntRange, NeverReturnsTheUpperEnd) {
    const IntRangeCase& c = GetParam();
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::Range(c.min, c.max);
        ASSERT_GE(v, c.min);
        ASSERT_LT(v, c.max);
        sawMin |= v == c.min;
        sawTop |= v == c.max - 1;
    }
    // Widened first, because INT_MAX - INT_MIN does not fit an int. Only narrow ranges must show
    // both ends: at width 100, 5000 draws average 50 for each value.
    if (static_cast<long long>(c.max) - c.min <= 100) {
        EXPECT_TRUE(sawMin);
        EXPECT_TRUE(sawTop);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomIntRange,
                         testing::Values(IntRangeCase{0, 1}, IntRangeCase{0, 3}, IntRangeCase{-5, -2},
                                         IntRangeCase{-50, 50}, IntRangeCase{INT_MIN, INT_MAX},
                                         IntRangeCase{INT_MAX - 3, INT_MAX}));

TEST_F(RandomTest, IntRangeIsEvenlySpread) {
    std::array<int, 10> counts{};
    for (int i = 0; i < 20000; ++i) ++counts[static_cast<size_t>(Random::Range(0, 10))];
    // 20000 draws over 10 values average 2000 each; the bounds allow ten percent either way.
    for (int n : counts) {
        EXPECT_GT(n, 1800);
        EXPECT_LT(n, 2200);
    }
}

TEST_F(RandomTest, EmptyOrInvertedIntRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An inverted integer range yields its first argument, whereas the float version accepts its
    // ends in either order.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST_F(RandomTest, GeometricDrawsStayOnOrInsideTheUnitShapes) {
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.f, 1e-5f);
        const Quaternion q = Random::rotation();
        // The dot product of a quaternion with itself is its squared length, so this checks that
        // the rotation is normalized.
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-5f);
    }
}

TEST_F(RandomTest, OnUnitSphereCoversBothHemispheresEvenly) {
    int upper = 0;
    for (int i = 0; i < 4000; ++i) upper += Random::onUnitSphere().y > 0.f ? 1 : 0;
    // Half of 4000 draws is 2000, again with ten percent allowed.
    EXPECT_GT(upper, 1800);
    EXPECT_LT(upper, 2200);
}

TEST_F(RandomTest, ColorHsvStaysInItsRanges) {
    for (int i = 0; i < 500; ++i) {
        // Saturation and value are pinned by equal ends, so they can be checked after converting
        // back. A value above zero matters here, since black would lose its saturation.
        const Color c = Random::ColorHSV(0.f, 1.f, 1.f, 1.f, 0.5f, 0.5f, 0.25f, 0.75f);
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        ASSERT_NEAR(s, 1.f, 1e-4f);
        ASSERT_NEAR(v, 0.5f, 1e-4f);
        ASSERT_GE(c.a, 0.25f);
        ASSERT_LE(c.a, 0.75f);
    }
}

}  // namespace
}  // namespace engine
