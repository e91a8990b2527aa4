/*
 * Steps the clock and checks when objects that gate repeated work answer true. For the time-based
 * callers, Call succeeds once the due time has passed, and the delay variants then set a new one,
 * fixed or drawn from a range. FrameDelayer uses no clock and counts its own calls instead.
 */
#include "foundation/Scripts/Common/Caller.h"

#include <vector>

#include "engine/core/Time.h"
#include "foundation/Scripts/Common/DelayCaller.h"
#include "foundation/Scripts/Common/FrameDelayer.h"
#include "foundation/Scripts/Common/RandomDelayCaller.h"
#include "support/EngineTest.h"

namespace {

using Callers = testsupport::EngineTest;

// Firing at 0.1 sets the next due time to 0.6. The frame at 0.6 is not later than that, so the
// call succeeds at 0.7, and the real spacing is 0.6 s.
TEST_F(Callers, DelayCallerFiresOncePerPeriod) {
    foundation::DelayCaller caller(0.5f);
    EXPECT_FALSE(caller.Call());
    int fired = 0;
    for (int i = 0; i < 20; ++i) {  // 2 s in 0.1 s frames: at 0.1, 0.7, 1.3, 1.9
        StepFrame(0.1f);
        fired += caller.Call() ? 1 : 0;
    }
    EXPECT_EQ(fired, 4);
}

TEST_F(Callers, FixedClockCountsFromTheLastPhysicsStep) {
    foundation::DelayCaller caller(1.f);
    caller.fixedTime = true;
    StepFrame(0.05f);
    ASSERT_TRUE(caller.Call());
    // The period starts at the last physics step, which can lie slightly behind the frame time.
    EXPECT_FLOAT_EQ(caller.nextTime, engine::Time::fixedTime() + 1.f);
}

TEST_F(Callers, RandomDelayCallerStaysInItsBounds) {
    foundation::RandomDelayCaller caller(foundation::Pair<float>{0.5f, 0.75f});
    StepFrame(0.1f);
    for (int i = 0; i < 50; ++i) {
        // Each reset draws a new delay, so the loop samples the range; the small margin absorbs
        // float rounding in the subtraction.
        caller.ResetNextTime();
        EXPECT_GE(caller.GetTimeLeft(), 0.5f - 1e-5f);
        EXPECT_LE(caller.GetTimeLeft(), 0.75f + 1e-5f);
    }
    caller.SetTime(2.f, 2.f);
    caller.ResetNextTime();
    EXPECT_NEAR(caller.GetTimeLeft(), 2.f, 1e-5f);
}

// The second call comes in the same frame and still succeeds, because the base class leaves its
// due time alone.
TEST_F(Callers, BaseCallerNeverReArms) {
    foundation::Caller caller;
    StepFrame(0.1f);
    EXPECT_TRUE(caller.Call());
    EXPECT_TRUE(caller.Call());
}

struct DelayerCase {
    int delayNumber;
    std::vector<bool> answers;
};
class FrameDelayerTest : public testing::TestWithParam<DelayerCase> {};

// With a delayNumber of 2, two calls are refused, the third passes and the count starts over.
TEST_P(FrameDelayerTest, AnswersTrueEveryNPlusOneCalls) {
    foundation::FrameDelayer delayer;
    delayer.delayNumber = GetParam().delayNumber;
    std::vector<bool> got;
    for (size_t i = 0; i < GetParam().answers.size(); ++i) got.push_back(delayer.Check());
    EXPECT_EQ(got, GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameDelayerTest,
                         testing::Values(DelayerCase{2, {false, false, true, false, false, true}},
                                         DelayerCase{0, {true, true, true}},
                                         DelayerCase{1, {false, true, false, true}}));

}  // namespace
