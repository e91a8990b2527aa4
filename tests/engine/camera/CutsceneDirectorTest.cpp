/*
 * Checks the playback clock of a cutscene director: when it reaches its end, what each wrap mode
 * does next, and how pause, stop and rewinding affect it. The fixture owns a one-second director
 * and counts its end events in ends. Tests call Play, advance frames through Seconds, then read
 * the count, state and time.
 */
#include "engine/camera/CutsceneDirector.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Directors : public testsupport::EngineTest {
protected:
    static constexpr float kStep = 0.1f;
    CutsceneDirector& director = GameObject::Create("CutScene").AddComponent<CutsceneDirector>();
    int ends = 0;
    // Must stay declared after director and ends: it subscribes to the first and its handler
    // writes the second. Members are destroyed in reverse order, so the subscription is dropped
    // before the counter.
    Subscription onEnd = director.reachedEnd.Subscribe([this] { ++ends; });

    Directors() { director.duration = 1.0; }
    void Seconds(double s) { StepSeconds(s, kStep); }
};

struct WrapCase {
    const char* label;
    DirectorWrapMode mode;
    DirectorState stateAfter;
    double timeAfter;  // 1.2 s after Play
    int endsAfterTwoMoreSeconds;
};
class DirectorWrap : public Directors, public testing::WithParamInterface<WrapCase> {};
TEST_P(DirectorWrap, RaisesTheEndOnceAndThenFollowsItsMode) {
    const WrapCase& c = GetParam();
    director.extrapolationMode = c.mode;
    director.Play();
    // The checks at 0.9 s and 1.2 s keep clear of the end at 1.0 s, so rounding in the summed
    // steps cannot move it across a check.
    Seconds(0.9);
    EXPECT_EQ(ends, 0);
    Seconds(0.3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(director.state(), c.stateAfter);
    EXPECT_NEAR(director.time(), c.timeAfter, 1e-4);
    // Play has now run for 3.2 s. Loop passed its end at 1, 2 and 3 s, which makes three events,
    // while Hold and None stay at one.
    Seconds(2.0);
    EXPECT_EQ(ends, c.endsAfterTwoMoreSeconds);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectorWrap,
    testing::Values(WrapCase{"Hold", DirectorWrapMode::Hold, DirectorState::Playing, 1.0, 1},
                    WrapCase{"None", DirectorWrapMode::None, DirectorState::Stopped, 0.0, 1},
                    WrapCase{"Loop", DirectorWrapMode::Loop, DirectorState::Playing, 0.2, 3}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(Directors, PauseHoldsTheTimeAndStopRewinds) {
    director.Play();
    Seconds(0.5);
    director.Pause();
    Seconds(1.0);
    EXPECT_EQ(director.state(), DirectorState::Paused);
    EXPECT_NEAR(director.time(), 0.5, 1e-4);
    director.Play();
    Seconds(0.2);
    EXPECT_NEAR(director.time(), 0.7, 1e-4);
    director.Stop();
    EXPECT_EQ(director.state(), DirectorState::Stopped);
    EXPECT_DOUBLE_EQ(director.time(), 0.0);
    EXPECT_EQ(ends, 0);
}

TEST_F(Directors, RunsOnTheScaledClock) {
    director.Play();
    Time::SetTimeScale(0.f);
    Seconds(3.0);
    EXPECT_DOUBLE_EQ(director.time(), 0.0);
    Time::SetTimeScale(2.f);
    // Half a second at double speed covers the full duration of 1.0.
    Seconds(0.5);
    EXPECT_EQ(ends, 1);
}

TEST_F(Directors, AHeldSceneReachesTheEndAgainAfterARewind) {
    director.Play();
    Seconds(1.1);
    ASSERT_EQ(ends, 1);
    // Moving the time back is enough to arm the end again without a new Play: 0.5 + 0.6 passes
    // 1.0.
    director.SetTime(0.5);
    Seconds(0.6);
    EXPECT_EQ(ends, 2);
    director.Stop();
    director.Play();
    Seconds(1.1);
    EXPECT_EQ(ends, 3);
}

TEST_F(Directors, EndsOnTheFrameASameLengthWaitStartedWithItWouldEnd) {
    director.Play();
    const double due = Time::timeAsDouble() + director.duration;
    while (ends == 0) StepFrame(kStep);
    // A frame lasts 0.1 s, so ending even one frame late would miss this tolerance by far.
    EXPECT_NEAR(Time::timeAsDouble(), due, 1e-4);
}

}  // namespace

namespace {

TEST_F(Directors, RunsItsStartBindingsOnlyWhenStartingFromStopped) {
    int starts = 0;
    director.played.AddListener([&starts] { ++starts; });
    director.Play();
    director.Play();  // already playing
    Seconds(0.3);
    director.Pause();
    director.Play();  // a resume, not a start
    EXPECT_EQ(starts, 1);
    director.Stop();
    director.Play();
    EXPECT_EQ(starts, 2);
}

}  // namespace
