/*
 * Checks the engine clocks by stepping frames of a chosen length and reading Time afterwards. The
 * tests cover scaled against unscaled time, fixed steps, rejected time scales and the cap on long
 * frames.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class FixedCounter : public Component {
public:
    int fixed = 0;
    float seenDelta = 0.f;

protected:
    void FixedUpdate() override {
        ++fixed;
        // During a fixed step deltaTime() reports the fixed step, not the frame's length.
        seenDelta = Time::deltaTime();
    }
};
using Clock = testsupport::EngineTest;
}  // namespace

TEST_F(Clock, ScaledAndUnscaledClocksAndFrameCount) {
    Time::SetTimeScale(0.5f);
    StepFrames(10, 0.1f);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    // Ten frames of 0.1 s at half speed: 10 * 0.1 * 0.5 = 0.5.
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
}

TEST_F(Clock, FixedStepsOfTwoHundredthsFollowScaledTime) {
    auto& counter = GameObject::Create("c").AddComponent<FixedCounter>();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    StepFrames(10, 0.05f);  // 0.5 s
    // Each 0.05 s frame holds two and a half steps of 0.02 s, so the remainder must carry over to
    // reach 0.5 / 0.02 = 25.
    EXPECT_EQ(counter.fixed, 25);
    EXPECT_FLOAT_EQ(counter.seenDelta, 0.02f);
    EXPECT_NEAR(Time::fixedTime(), 0.5f, 1e-5f);
}

TEST_F(Clock, NegativeOrNonFiniteTimeScaleIsRejected) {
    Time::SetTimeScale(-2.f);
    EXPECT_EQ(Time::timeScale(), 0.f);
    // NaN falls back to normal speed, whereas a negative scale stops time.
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(Clock, LongFrameIsClampedToMaximumDelta) {
    StepFrame(5.f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), Time::maximumDeltaTime(), 1e-6f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 5.f);  // the real clock is not clamped
}
