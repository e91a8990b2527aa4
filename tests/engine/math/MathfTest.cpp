/*
 * Checks the scalar helpers: rounding, angle wrapping, repeating, interpolation, stepping, damping
 * and powers of two. Most groups pair a table of inputs and expected results with one
 * parameterized test, and plain tests add the edge cases that don't fit the table. SmoothDamp is
 * the one with state: its velocity is passed back in on each call, so it is run over many frames.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct RoundCase {
    float in;
    float round;
    int floorToInt;
    int ceilToInt;
};

class MathfRounding : public testing::TestWithParam<RoundCase> {};

TEST_P(MathfRounding, TiesGoToEven) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(Mathf::Round(c.in), c.round) << c.in;
    // The int version must break ties as Round does, so both are checked against the same expected
    // value.
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.round)) << c.in;
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floorToInt) << c.in;
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceilToInt) << c.in;
}

// Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2, 3.5 to 4. 8388609 is 2^23 + 1,
// where floats are already a whole unit apart; adding 0.5 and flooring would give 8388610 there.
INSTANTIATE_TEST_SUITE_P(Cases, MathfRounding,
                         testing::Values(RoundCase{0.5f, 0, 0, 1}, RoundCase{1.5f, 2, 1, 2},
                                         RoundCase{2.5f, 2, 2, 3}, RoundCase{3.5f, 4, 3, 4},
                                         RoundCase{-0.5f, 0, -1, 0}, RoundCase{-1.5f, -2, -2, -1},
                                         RoundCase{-2.5f, -2, -3, -2}, RoundCase{2.49999f, 2, 2, 3},
                                         RoundCase{2.50001f, 3, 2, 3}, RoundCase{-2.50001f, -3, -3, -2},
                                         RoundCase{7.f, 7, 7, 7},
                                         RoundCase{8388609.f, 8388609.f, 8388609, 8388609}));

// Casting a float that doesn't fit an int is undefined behaviour in C++, so the limits have to be
// applied before the cast. NaN has no nearest int and gives 0.
TEST(MathfRounding, SaturatesOutOfRangeInts) {
    EXPECT_EQ(Mathf::RoundToInt(1e10f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e10f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

struct AngleCase {
    float current;
    float target;
    float delta;
};

class MathfDeltaAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(MathfDeltaAngle, IsTheShortestSignedTurn) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
}

// Results lie above -180 and up to 180, so a half turn is +180 whichever way it is asked for. 0 to
// 190 is shorter backwards, 190 - 360 = -170. -1000 to 80 is 1080, three full turns, hence 0.
INSTANTIATE_TEST_SUITE_P(Cases, MathfDeltaAngle,
                         testing::Values(AngleCase{10, 350, -20}, AngleCase{350, 10, 20},
                                         AngleCase{0, 180, 180}, AngleCase{0, -180, 180},
                                         AngleCase{0, 190, -170}, AngleCase{0, 540, 180},
                                         AngleCase{720, 10, 10}, AngleCase{-1000, 80, 0},
                                         AngleCase{45, 45, 0}));

// Both expected results for one t: repeat restarts at 0 after each length, pingPong runs up to
// length and back down.
struct WrapCase {
    float t;
    float length;
    float repeat;
    float pingPong;
};

class MathfWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(MathfWrap, RepeatAndPingPongHandleNegatives) {
    const WrapCase& c = GetParam();
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
}

// Repeat stays below the length, so t = 3 gives 0, while PingPong reaches its peak of 3 there. For
// t = -4.5, Repeat adds two lengths, -4.5 + 6 = 1.5; PingPong adds one full period of 6 and is
// also at 1.5, still on the way up.
INSTANTIATE_TEST_SUITE_P(Cases, MathfWrap,
                         testing::Values(WrapCase{0, 3, 0, 0}, WrapCase{1, 3, 1, 1}, WrapCase{4, 3, 1, 2},
                                         WrapCase{7, 3, 1, 1}, WrapCase{3, 3, 0, 3}, WrapCase{-1, 3, 2, 1},
                                         WrapCase{-3, 3, 0, 3}, WrapCase{-4.5f, 3, 1.5f, 1.5f},
                                         WrapCase{6, 3, 0, 0}));

struct LerpCase {
    float a, b, t;
    float clamped;
    float unclamped;
};

class MathfLerp : public testing::TestWithParam<LerpCase> {};

TEST_P(MathfLerp, ClampsTOnlyInLerp) {
    const LerpCase& c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.clamped);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(c.a, c.b, c.t), c.unclamped);
}

// With a = 10, b = 0 and t = 2 the free version gives 10 - 10 * 2 = -10, while the clamped one
// stops at 0.
INSTANTIATE_TEST_SUITE_P(Cases, MathfLerp,
                         testing::Values(LerpCase{0, 10, 0.25f, 2.5f, 2.5f}, LerpCase{0, 10, 1.5f, 10, 15},
                                         LerpCase{0, 10, -0.5f, 0, -5}, LerpCase{10, 0, 0.25f, 7.5f, 7.5f},
                                         LerpCase{10, 0, 2, 0, -10}));

TEST(MathfLerp, InverseAndAngleVariants) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.f);
    // A falling range works too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
    // An empty range would divide by zero; the result is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0.f);
    // The short way from 350 to 10 is +20, and half of it gives 360. The result is not wrapped
    // back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.f);
    // The turn is -20 and t is clamped to 1, so 10 - 20 = -10, again left unwrapped.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2.f), -10.f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2.f), 10.f);
}

struct MoveCase {
    float current, target, maxDelta;
    float expected;
};

class MathfMoveTowards : public testing::TestWithParam<MoveCase> {};

TEST_P(MathfMoveTowards, StepsWithoutPassingTheTarget) {
    const MoveCase& c = GetParam();
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
}

// A step larger than the gap lands on the target. A negative step moves away from it: 0 towards 10
// by -1 gives -1.
INSTANTIATE_TEST_SUITE_P(Cases, MathfMoveTowards,
                         testing::Values(MoveCase{0, 10, 3, 3}, MoveCase{0, 10, 20, 10},
                                         MoveCase{10, 0, 3, 7}, MoveCase{5, 5, 1, 5},
                                         MoveCase{0, 10, -1, -1}));

TEST(MathfMoveTowards, AngleVersionTurnsTheShortWay) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.f);
    // The gap is 20, less than the step of 50, so the target itself comes back: 10, not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10.f);
    // The turn is -20, so the step of 5 goes down through 5 and not up.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10, 350, 5), 5.f);
}

struct DampCase {
    float from, to, smoothTime, maxSpeed, dt;
};

class MathfSmoothDamp : public testing::TestWithParam<DampCase> {};

// Follows one motion frame by frame and checks every step, since a final value alone would hide an
// overshoot that came back.
TEST_P(MathfSmoothDamp, ConvergesMonotonicallyWithoutOvershoot) {
    const DampCase& c = GetParam();
    float value = c.from, velocity = 0.f;
    // Multiplying by this sign lets the same checks serve rising and falling motions.
    const float direction = Mathf::Sign(c.to - c.from);
    for (int frame = 0; frame < 2000; ++frame) {
        // The velocity is updated by the call and must carry over to the next frame; resetting it
        // would restart the motion each time.
        const float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.dt);
        ASSERT_GE((next - value) * direction, 0.f) << "went backwards at frame " << frame;
        ASSERT_LE((next - c.to) * direction, 0.f) << "overshot at frame " << frame;
        // The small factor and offset allow for float rounding. With an infinite maxSpeed the
        // bound is infinite too, so this only bites in the case limited to 4 units a second, about
        // 0.067 a frame.
        ASSERT_LE(Mathf::Abs(next - value), c.maxSpeed * c.dt * 1.0001f + 1e-6f)
            << "too fast at frame " << frame;
        value = next;
    }
    EXPECT_NEAR(value, c.to, 1e-3f);
}

// The last two cases are the harsh ones: a frame of 1 second against a smoothTime of 0.05, and a
// smoothTime of 0, which must not divide by zero.
INSTANTIATE_TEST_SUITE_P(Cases, MathfSmoothDamp,
                         testing::Values(DampCase{0, 10, 0.3f, Mathf::Infinity, 1.f / 60},
                                         DampCase{10, -5, 0.5f, Mathf::Infinity, 0.02f},
                                         DampCase{0, 10, 0.3f, 4.f, 1.f / 60},
                                         DampCase{0, 10, 0.05f, Mathf::Infinity, 1.f},
                                         DampCase{0, 100, 0.f, Mathf::Infinity, 0.1f}));

TEST(MathfSmoothDamp, ZeroDeltaTimeHoldsStill) {
    float velocity = 3.f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(2.f, 10.f, velocity, 0.3f, Mathf::Infinity, 0.f), 2.f);
    // A velocity worked out as distance over time would be 0 / 0 with no time passed, and a NaN
    // would spoil each later frame.
    EXPECT_FALSE(std::isnan(velocity));
    velocity = 0.f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(10.f, 10.f, velocity, 0.3f, Mathf::Infinity, 0.f), 10.f);
    EXPECT_FALSE(std::isnan(velocity));
}

TEST(MathfMisc, SignClampApproximatelyAndLists) {
    // Zero counts as positive, so the result is never 0.
    EXPECT_EQ(Mathf::Sign(0.f), 1.f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.f, 0.f, 3.f), 0.f);
    // 1 + 1e-7 rounds to the next float above 1, a single step away.
    EXPECT_TRUE(Mathf::Approximately(1.f, 1.f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));  // relative tolerance
    EXPECT_TRUE(Mathf::Approximately(0.f, Mathf::Epsilon));
    // Next to zero a relative tolerance shrinks to nothing, so only differences of a few Epsilon
    // pass; 1e-30 is far larger than that.
    EXPECT_FALSE(Mathf::Approximately(0.f, 1e-30f));
    EXPECT_EQ(Mathf::Min({3.f, -1.f, 7.f}), -1.f);
    EXPECT_EQ(Mathf::Max({3, -1, 7}), 7);
    // An empty list has no largest value and gives 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.f);
    EXPECT_FLOAT_EQ(Mathf::Log(8.f, 2.f), 3.f);
    EXPECT_GT(Mathf::Epsilon, 0.f);
    // Epsilon is the smallest positive float, so half of it rounds to 0. It is not the gap between
    // 1 and the next float.
    EXPECT_EQ(Mathf::Epsilon / 2.f, 0.f);
}

struct PowerCase {
    int value;
    bool isPower;
    int next;
    int closest;
};

class MathfPowerOfTwo : public testing::TestWithParam<PowerCase> {};

TEST_P(MathfPowerOfTwo, Classifies) {
    const PowerCase& c = GetParam();
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
}

// Zero and negative values are not powers and give 0 for both results. A tie goes up: 6 is 2 away
// from 4 and from 8 and gives 8, while 5 is nearer to 4. The next power of a power is itself.
INSTANTIATE_TEST_SUITE_P(Cases, MathfPowerOfTwo,
                         testing::Values(PowerCase{0, false, 0, 0}, PowerCase{1, true, 1, 1},
                                         PowerCase{2, true, 2, 2}, PowerCase{3, false, 4, 4},
                                         PowerCase{5, false, 8, 4}, PowerCase{6, false, 8, 8},
                                         PowerCase{1024, true, 1024, 1024},
                                         PowerCase{1025, false, 2048, 1024}, PowerCase{-4, false, 0, 0}));

}  // namespace
}  // namespace engine
