/*
 * Checks how tweens move values over time: easing curves first, then single tweens, sequences, ids
 * and targets, delayed calls and coroutines that wait on a tween. The ease tests are plain
 * function calls, while the rest run on an engine fixture whose frames are stepped by hand. A
 * fixture test builds its tweens, steps a counted number of 0.125 s frames, then compares a float,
 * a counter or a log. Frame counts therefore read as tween time: 4 frames are 0.5 s and 8 frames
 * are 1 s.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Binary-exact frames, so the tween clock lands on whole durations.
constexpr float kStep = 0.125f;

class TweenTest : public testsupport::EngineTest {
protected:
    void Step(int frames) { StepFrames(frames, kStep); }
    float value = 0.f;
    // Getter and setter both work on the fixture's value, so tweens made here share it: two that
    // are live at once overwrite each other, and assigning value before a tween reads its start
    // changes where that tween begins.
    Tween FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

class EaseEnds : public testing::TestWithParam<Ease> {};

TEST_P(EaseEnds, StartsAtZeroAndEndsAtOne) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(GetParam(), 0.f), 0.f);
    EXPECT_NEAR(Easing::Evaluate(GetParam(), 1.f), 1.f, 1e-6f);
    // Continuous near the ends: no jump from the first sliver of time.
    EXPECT_NEAR(Easing::Evaluate(GetParam(), 0.0001f), 0.f, 0.02f);
    // The tolerance has to admit the steepest curves. With the usual circular formula, 1 - sqrt(1
    // - t * t), InCirc at 0.9999 is still about 0.986, which 0.02 accepts.
    EXPECT_NEAR(Easing::Evaluate(GetParam(), 0.9999f), 1.f, 0.02f);
}

// The eases are listed by hand, so a new enumerator gets the end checks only once it is added
// here.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseEnds,
                         testing::Values(Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine,
                                         Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                                         Ease::OutCubic, Ease::InOutCubic, Ease::InQuart, Ease::OutQuart,
                                         Ease::InOutQuart, Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
                                         Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, Ease::InCirc,
                                         Ease::OutCirc, Ease::InOutCirc, Ease::InElastic, Ease::OutElastic,
                                         Ease::InOutElastic, Ease::InBack, Ease::OutBack, Ease::InOutBack,
                                         Ease::InBounce, Ease::OutBounce, Ease::InOutBounce));

// Back curves must leave the 0 to 1 range, OutBack above it late and InBack below it early, so
// callers can't assume an eased value is clamped. Symmetry means the values at t and 1 - t add up
// to 1.
TEST(EaseShapes, BackOvershootsAndSineIsSymmetric) {
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.f);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::InOutSine, 0.5f), 0.5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutSine, 0.25f) + Easing::Evaluate(Ease::InOutSine, 0.75f), 1.f,
                1e-6f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 0.3f), 0.3f);
}

// Half of the 1 s duration gives 5 and the eighth frame lands on the end. The last four frames
// show that a finished tween neither runs its callback again nor stays active.
TEST_F(TweenTest, LinearFloatReachesEndOnTimeAndCompletesOnce) {
    int completions = 0;
    Tween t = FloatTo(10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Step(4);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_TRUE(t.IsPlaying());
    Step(4);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    Step(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ScaledTweenStopsAtTimeScaleZeroWhileIndependentOneGoesOn) {
    float scaled = 0.f;
    float unscaled = 0.f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 0.5f);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0.f);
    // One unscaled second is twice the 0.5 s duration, so the independent tween is well finished
    // while the scaled one has not gained any time.
    Step(8);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 1.f);
    // The scaled tween was held, not dropped: with the scale back at 1 it still needs its full 0.5
    // s, which is 4 frames.
    Time::SetTimeScale(1.f);
    Step(4);
    EXPECT_FLOAT_EQ(scaled, 1.f);
}

TEST_F(TweenTest, KillNeverCompletesUnlessAsked) {
    struct Case {
        bool completeOnKill;
        float expectedValue;
        int expectedCompletions;
    };
    // Two frames of a 10 unit, 1 s linear tween reach 2.5. A plain kill leaves the value there,
    // while a completing kill jumps to 10 and runs OnComplete once; OnKill runs once either way.
    for (const Case c : {Case{false, 2.5f, 0}, Case{true, 10.f, 1}}) {
        value = 0.f;
        int completions = 0;
        int kills = 0;
        Tween t = FloatTo(10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completions; }).OnKill([&] {
            ++kills;
        });
        Step(2);
        t.Kill(c.completeOnKill);
        // More frames than the tween had left, so a kill that failed to stop it would show up as a
        // value of 10 or an extra completion.
        Step(8);
        EXPECT_FLOAT_EQ(value, c.expectedValue) << c.completeOnKill;
        EXPECT_EQ(completions, c.expectedCompletions) << c.completeOnKill;
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t.IsActive());
        t.Kill();  // a dead handle ignores calls
        t.Complete();
    }
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsCompletion) {
    int completions = 0;
    Tween t = FloatTo(4.f, 3.f).SetDelay(1.f).OnComplete([&] { ++completions; });
    // No frame is stepped before this call, so neither the 1 s delay nor the 3 s duration has
    // passed; Complete skips both at once.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 4.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutCallbacks) {
    GameObject& go = GameObject::Create("mover");
    int completions = 0;
    int kills = 0;
    int updates = 0;
    Tween t = Tweens::Move(go.transform(), {10.f, 0.f, 0.f}, 1.f)
                  .OnComplete([&] { ++completions; })
                  .OnKill([&] { ++kills; })
                  .OnUpdate([&] { ++updates; });
    Step(2);
    Destroy(go);
    Step(1);  // the object goes at the end of this frame
    // The baseline is taken only after the frame in which the object goes, because updates up to
    // that point are allowed. From here on the count must stand still, and neither OnComplete nor
    // OnKill may run.
    const int updatesBefore = updates;
    Step(10);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(t.IsActive());
}

// Sixteen frames end exactly on the boundary after the second loop. Restart already shows the
// start of the third loop there (0, not 1), Yoyo has come back to 0, and Incremental has added its
// 1 unit span twice. Four more frames add half a loop, and a loop count of -1 keeps going without
// end.
TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        int loops;
        float afterTwoLoops;
        float afterHalfOfThird;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 0.f, 0.5f},
        {LoopType::Yoyo, 3, 0.f, 0.5f},
        {LoopType::Incremental, 3, 2.f, 2.5f},
        {LoopType::Yoyo, -1, 0.f, 0.5f},
    };
    for (const Case& c : cases) {
        // Must be reset before the tween starts, since the start value is read from it; the
        // previous case leaves 0.5 or 2.5 behind.
        value = 0.f;
        int steps = 0;
        Tween t = FloatTo(1.f, 1.f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        Step(16);
        EXPECT_FLOAT_EQ(value, c.afterTwoLoops) << static_cast<int>(c.type) << " loops " << c.loops;
        EXPECT_EQ(steps, 2);
        Step(4);
        EXPECT_FLOAT_EQ(value, c.afterHalfOfThird) << static_cast<int>(c.type) << " loops " << c.loops;
        EXPECT_EQ(t.IsActive(), true);
        // The callback refers to steps, which dies with this pass, and the endless case would go
        // on writing value during later frames.
        t.Kill();
    }
}

TEST_F(TweenTest, DelayHoldsTheStartValueAndStartCallback) {
    value = 3.f;
    bool started = false;
    FloatTo(5.f, 1.f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    // Three frames are 0.375 s, one short of the 0.5 s delay.
    Step(3);
    EXPECT_FALSE(started);
    EXPECT_FLOAT_EQ(value, 3.f);
    // The start value is read when the delay ends, not when the tween was made.
    value = 1.f;
    Step(1);
    EXPECT_TRUE(started);
    // Halfway from 1 to 5 is 3. Had the start been taken as 3 when the tween was made, this would
    // read 4.
    Step(4);
    EXPECT_FLOAT_EQ(value, 3.f);
}

TEST_F(TweenTest, RelativeAndSpeedBased) {
    value = 2.f;
    // Relative makes 3 an offset from the start value, so the tween ends at 2 + 3 = 5.
    FloatTo(3.f, 1.f).SetRelative().SetEase(Ease::Linear);
    Step(8);
    EXPECT_FLOAT_EQ(value, 5.f);
    value = 0.f;
    // 4 units at 8 units per second take half a second.
    Tween t = FloatTo(4.f, 8.f).SetSpeedBased().SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(value, 2.f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 4.f);
    EXPECT_FALSE(t.IsActive());
}

// The callback is inserted at 0.25 before the interval is prepended, and PrependInterval moves
// everything already in the sequence. The first tween then runs from 0.25 to 0.75 s, the second
// from 0.75 to 1.25 s, and the appended callback fires at 1.25 s, ahead of OnComplete.
TEST_F(TweenTest, SequenceChainsStartValuesAndRunsCallbacksInTimeOrder) {
    std::vector<std::string> log;
    Sequence s = Tweens::CreateSequence();
    s.Append(FloatTo(1.f, 0.5f).SetEase(Ease::Linear))
        .Append(FloatTo(3.f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { log.push_back("cb@0.25 v=" + std::to_string(value)); })
        .AppendCallback([&] { log.push_back("end v=" + std::to_string(value)); })
        .PrependInterval(0.25f)
        .OnComplete([&] { log.push_back("complete"); });
    Step(2);
    EXPECT_FLOAT_EQ(value, 0.f);  // the prepended interval
    Step(4);
    EXPECT_FLOAT_EQ(value, 1.f);
    Step(2);
    EXPECT_FLOAT_EQ(value, 2.f);  // the second tween starts from the first one's end
    Step(2);
    EXPECT_FLOAT_EQ(value, 3.f);
    ASSERT_EQ(log.size(), 3u);
    // Shifted with the interval: fires at 0.5, halfway through the first tween.
    EXPECT_EQ(log[0], "cb@0.25 v=" + std::to_string(0.5f));
    EXPECT_EQ(log[1], "end v=" + std::to_string(3.f));
    EXPECT_EQ(log[2], "complete");
    EXPECT_FALSE(s.IsActive());
}

// Join starts its tween together with the one appended before it, and Insert uses an absolute
// time. At 0.5 s the joined tween is done and the inserted one is just beginning; at 0.75 s the
// latter is halfway to 4. The length is the latest end, 1 s, not the 2 s sum of the parts.
TEST_F(TweenTest, SequenceJoinAndInsertRunInParallel) {
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f).SetEase(Ease::Linear))
        .Join(Tweens::To([&] { return b; }, [&](float v) { b = v; }, 2.f, 0.5f).SetEase(Ease::Linear))
        .Insert(0.5f,
                Tweens::To([&] { return c; }, [&](float v) { c = v; }, 4.f, 0.5f).SetEase(Ease::Linear));
    Step(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 2.f);
    EXPECT_FLOAT_EQ(c, 0.f);
    Step(2);
    EXPECT_FLOAT_EQ(c, 2.f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
}

TEST_F(TweenTest, RestartingSequenceLoopPutsTweensBackToTheirStart) {
    value = 1.f;
    Sequence s = Tweens::CreateSequence();
    s.Append(FloatTo(2.f, 0.5f).SetEase(Ease::Linear)).Append(FloatTo(1.f, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(-1);
    std::vector<float> seen;
    // Twelve frames are one and a half passes of the 1 s sequence. The ninth value, 1.25, shows
    // the first tween starting from 1 again. Quarter steps are exact in binary, which is why the
    // vectors can be compared with plain equality.
    for (int i = 0; i < 12; ++i) {
        Step(1);
        seen.push_back(value);
    }
    const std::vector<float> expected{1.25f, 1.5f, 1.75f, 2.f,  1.75f, 1.5f,
                                      1.25f, 1.f,  1.25f, 1.5f, 1.75f, 2.f};
    EXPECT_EQ(seen, expected);
}

TEST_F(TweenTest, KilledSequenceRunsNoChildCompletion) {
    int childCompletions = 0;
    Sequence s = Tweens::CreateSequence();
    s.Append(FloatTo(1.f, 1.f).OnComplete([&] { ++childCompletions; }));
    Step(2);
    s.Kill();
    Step(10);
    EXPECT_EQ(childCompletions, 0);
}

// Kill returns how many tweens it ended, so 0 means no match. A target, a string id and an integer
// id are separate ways to match, and the tween on the other object has to survive all four calls.
TEST_F(TweenTest, KillByIdOrTargetTouchesOnlyMatches) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    Tween byA = Tweens::Scale(a.transform(), 2.f, 1.f);
    Tween byB = Tweens::Scale(b.transform(), 2.f, 1.f);
    Tween tagged = FloatTo(1.f, 1.f).SetId("vehicle_scale");
    Tween numbered = FloatTo(1.f, 1.f).SetId(42);
    EXPECT_TRUE(Tweens::IsTweening("vehicle_scale"));
    EXPECT_EQ(Tweens::Kill(a.transform()), 1);
    EXPECT_EQ(Tweens::Kill("vehicle_scale"), 1);
    EXPECT_EQ(Tweens::Kill(42), 1);
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    EXPECT_FALSE(byA.IsActive());
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_FALSE(numbered.IsActive());
    EXPECT_TRUE(byB.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(b.transform()));
}

// Without the last argument a delayed call ignores the time scale; passing false ties it to scaled
// time. The scaled call gains nothing during the stop and needs its whole 0.5 s afterwards.
TEST_F(TweenTest, DelayedCallsRunOnTheirClock) {
    int unscaledCalls = 0;
    int scaledCalls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++unscaledCalls; });
    Tweens::DelayedCall(
        0.5f, [&] { ++scaledCalls; }, false);
    Time::SetTimeScale(0.f);
    Step(3);
    EXPECT_EQ(unscaledCalls, 0);
    Step(1);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    Time::SetTimeScale(1.f);
    Step(4);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, CallbacksMayKillOrStartTweens) {
    // Declared ahead of the assignment because the callback captures the handle by reference and
    // kills through it while the tween is being updated.
    Tween self;
    int updates = 0;
    self = FloatTo(1.f, 1.f).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    Tween second;
    // Starts a tween from inside another's completion. Two frames finish the first and two more
    // cover the second's 0.25 s, so six leave room to spare; the killed tween no longer writes
    // value by then.
    FloatTo(1.f, 0.25f).OnComplete([&] { second = FloatTo(5.f, 0.25f).SetEase(Ease::Linear); });
    Step(6);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FLOAT_EQ(value, 5.f);
}

class Awaiter : public Component {
public:
    bool resumed = false;
    Routine WaitFor(Tween t) {
        co_await t.WaitForCompletion();
        resumed = true;
    }
};

TEST_F(TweenTest, RoutineAwaitsCompletionOrKill) {
    for (const bool kill : {false, true}) {
        GameObject& go = GameObject::Create("host");
        auto& host = go.AddComponent<Awaiter>();
        Tween t = FloatTo(1.f, 0.5f);
        host.StartCoroutine(host.WaitFor(t));
        Step(2);
        EXPECT_FALSE(host.resumed);
        if (kill) t.Kill();
        // A kill must resume the waiting routine within one frame. Without it, 3 more frames bring
        // the total to 0.625 s, past the 0.5 s duration.
        Step(kill ? 1 : 3);
        EXPECT_TRUE(host.resumed) << kill;
    }
}

}  // namespace
