/*
 * Checks the cooldown timers against a game clock that is stepped by hand. CanCall compares the
 * time with nextTime; Call does the same and, when it succeeds, re-arms the timer, as
 * ResetNextTime does on request. The fixed and random timers supply the delay for that step, while
 * the base timer has none and stays due. Because the clock is game time, pausing through
 * HjEManager holds the timers too.
 */
#include "foundation/Scripts/Common/CooldownTimer.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "support/EngineTest.h"

namespace {

using foundation::FixedCooldownTimer;

// StepToGameTime allows 1e-6 of slack, so that rounding in a sum of 0.1 s frames does not add one
// frame too many.
class Timers : public testsupport::EngineTest {
protected:
    // Steps whole frames of `dt` until the game time reaches `t`.
    void StepToGameTime(double t, float dt = 0.1f) {
        while (engine::Time::timeAsDouble() + 1e-6 < t) StepFrame(dt);
    }
};

// The first firing at 0.1 makes the timer due at 2.1, so it refuses at 2.0 and fires at 2.2.
TEST_F(Timers, NewTimerIsDueOnceAboveZeroThenWaitsItsDelay) {
    FixedCooldownTimer timer(2.f);
    EXPECT_FALSE(timer.Call());  // game time 0 is not above 0
    StepFrame(0.1f);
    EXPECT_TRUE(timer.Call());
    EXPECT_FALSE(timer.Call());
    EXPECT_NEAR(timer.GetTimeLeft(), 2.f, 1e-5f);
    StepToGameTime(2.0);
    EXPECT_FALSE(timer.Call());
    StepToGameTime(2.2);
    EXPECT_TRUE(timer.Call());
}

TEST_F(Timers, ResetNextTimeStartsAFullPeriodAndTheComparisonIsStrict) {
    FixedCooldownTimer timer(2.f);
    // Half-second steps are exact in binary, so the clock lands on exactly 12.0 and the comparison
    // at the due time is a true tie.
    StepToGameTime(10.0, 0.5f);
    timer.ResetNextTime();
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 2.f);
    StepToGameTime(12.0, 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 12.f);
    EXPECT_FALSE(timer.CanCall());  // exactly due is not yet due
    StepFrame(0.5f);
    EXPECT_TRUE(timer.CanCall());
}

TEST_F(Timers, CanCallOnlyLooks) {
    FixedCooldownTimer timer(1.f);
    StepFrame(0.1f);
    EXPECT_TRUE(timer.CanCall());
    EXPECT_TRUE(timer.CanCall());
    EXPECT_TRUE(timer.Call());
    EXPECT_FALSE(timer.CanCall());
}

// The firing at 0.1 sets the due time to 1.1. The pause runs 100 frames without adding game time,
// so the timer still needs its whole remaining second afterwards.
TEST_F(Timers, PausesStopTimersAndMissedPeriodsAreNotCaughtUp) {
    FixedCooldownTimer timer(1.f);
    StepFrame(0.1f);
    ASSERT_TRUE(timer.Call());
    foundation::HjEManager::Ins().Pause();
    for (int i = 0; i < 100; ++i) {
        StepFrame(0.1f);
        EXPECT_FALSE(timer.Call());
    }
    foundation::HjEManager::Ins().UnPause();
    int fired = 0;
    for (int i = 0; i < 15; ++i) {
        StepFrame(0.1f);
        fired += timer.Call() ? 1 : 0;
    }
    EXPECT_EQ(fired, 1);  // 1.5 s after the pause: one firing, then a full period again
}

TEST_F(Timers, BaseTimerNeverReArms) {
    foundation::CooldownTimer timer;
    StepFrame(0.1f);
    EXPECT_TRUE(timer.Call());
    EXPECT_TRUE(timer.Call());
    // The base timer waits only when its due time is set from outside.
    timer.SetNextTime(5.f);
    EXPECT_FALSE(timer.Call());
}

// The due time becomes 0.04 + 1 = 1.04 and not 1.05. Whether the timer is due is still judged by
// the game time.
TEST_F(Timers, FixedClockOnlyChangesWhereThePeriodCountsFrom) {
    FixedCooldownTimer timer(1.f);
    timer.fixedTime = true;
    StepFrame(0.05f);  // game time 0.05, last fixed step at 0.04
    ASSERT_TRUE(timer.Call());
    EXPECT_FLOAT_EQ(timer.nextTime, engine::Time::fixedTime() + 1.f);
    // Guards the check above, which would prove nothing if both clocks showed the same time.
    EXPECT_NE(engine::Time::fixedTime(), engine::Time::time());
}

// A new delay leaves the current due time alone, so the timer keeps its 1 s until it is re-armed.
// Both setters write the same delay.
TEST_F(Timers, SetDelayAppliesFromTheNextReArm) {
    FixedCooldownTimer timer(1.f);
    StepFrame(0.1f);
    timer.Call();
    timer.SetDelayTime(5.f);
    EXPECT_NEAR(timer.GetTimeLeft(), 1.f, 1e-5f);
    timer.ResetNextTime();
    EXPECT_NEAR(timer.GetTimeLeft(), 5.f, 1e-5f);
    timer.SetTimeDelay(3.f);
    timer.ResetNextTime();
    EXPECT_NEAR(timer.GetTimeLeft(), 3.f, 1e-5f);
}

// Equal bounds leave no room for chance, which allows an exact check; the loop then samples a real
// range of 1 to 2 s.
TEST_F(Timers, RandomTimerDrawsWithinItsBoundsAndEqualBoundsAreFixed) {
    foundation::RandomCooldownTimer fixed(3.f, 3.f);
    StepFrame(0.1f);
    fixed.Call();
    EXPECT_NEAR(fixed.GetTimeLeft(), 3.f, 1e-5f);

    foundation::RandomCooldownTimer timer(foundation::Pair<float>{1.f, 2.f});
    EXPECT_FLOAT_EQ(timer.TimeDelayMin(), 1.f);
    EXPECT_FLOAT_EQ(timer.TimeDelayMax(), 2.f);
    for (int i = 0; i < 50; ++i) {
        timer.ResetNextTime();
        EXPECT_GE(timer.GetTimeLeft(), 1.f - 1e-5f);
        EXPECT_LE(timer.GetTimeLeft(), 2.f + 1e-5f);
    }
    timer.SetConfig({4.f, 4.f});
    timer.ResetNextTime();
    EXPECT_NEAR(timer.GetTimeLeft(), 4.f, 1e-5f);
}

// One object serves both timers: each reads its own keys and accepts the presence of the others.
TEST(TimerData, DesignerSetTimersReadFromData) {
    const auto json = nlohmann::json::parse(
        R"({"timeDelay": 2.5, "fixedTime": true, "timeDelayMin": 1, "timeDelayMax": 3})");
    const engine::DataReader reader(json, "Datas/Timers.json");
    FixedCooldownTimer fixed;
    fixed.Deserialize(reader);
    EXPECT_FLOAT_EQ(fixed.timeDelay, 2.5f);
    EXPECT_TRUE(fixed.fixedTime);
    foundation::RandomCooldownTimer random;
    random.Deserialize(reader);
    EXPECT_FLOAT_EQ(random.TimeDelayMin(), 1.f);
    EXPECT_FLOAT_EQ(random.TimeDelayMax(), 3.f);
}

}  // namespace
