/*
 * Checks how coroutines hosted by a component start, wait, nest, stop and fail. Host holds the
 * routine bodies, which leave a trace in its log and step counter; the tests start them, advance
 * frames and compare that trace. A routine runs up to its first wait inside StartCoroutine, so a
 * trace begins before any frame has passed. Log entries often carry the frame number, which pins
 * down the exact frame of a resume. RunningCount shows whether ended routines are really gone.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// Hosts routines written as lambdas in the tests.
class Host : public Component {
public:
    std::vector<std::string> log;
    // Shared by the counting routines, so two of them on the same host add up here.
    int steps = 0;

    Routine Counting() {
        for (;;) {
            // Counted before the wait, so starting the routine already gives 1 and each later
            // frame adds one.
            ++steps;
            co_await NextFrame();
        }
    }
    Routine Waits(float seconds, bool realtime) {
        log.push_back("start@" + std::to_string(Time::frameCount()));
        if (realtime) {
            co_await WaitSecondsRealtime(seconds);
        } else {
            co_await WaitSeconds(seconds);
        }
        log.push_back("done@" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        log.push_back("child-1");
        co_await NextFrame();
        log.push_back("child-2");
    }
    Routine Parent() {
        log.push_back("parent-1");
        // The child runs up to its own first wait within this step; the parent goes on only when
        // the child has finished.
        co_await Child();
        log.push_back("parent-2");
    }
    Routine Throws() {
        // Puts the throw into a later resume, outside the StartCoroutine call.
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    // The predicate is taken by value so that the coroutine owns it; a reference could outlive the
    // caller's temporary.
    Routine Until(std::function<bool()> pred) {
        co_await WaitUntil(std::move(pred));
        log.push_back("until@" + std::to_string(Time::frameCount()));
    }
    Routine FixedSteps() {
        for (;;) {
            // Waits before counting, unlike Counting, so steps stays 0 until a fixed step has
            // happened.
            co_await NextFixedStep();
            ++steps;
        }
    }
    // One routine through each polled wait in turn, the first predicate holding `token`.
    Routine Polls(const bool* flag, std::shared_ptr<int> token, Coroutine other) {
        // A named local lives as long as the routine does. If the token is released earlier, it is
        // because the finished wait let go of its predicate, not because the local was destroyed.
        auto until = WaitUntil([flag, held = std::move(token)] { return *flag; });
        co_await until;
        log.push_back("until@" + std::to_string(Time::frameCount()));
        // Waits for a routine that was started separately and runs by itself.
        co_await other;
        log.push_back("other@" + std::to_string(Time::frameCount()));
        auto whileSet = WaitWhile([flag] { return *flag; });
        co_await whileSet;
        log.push_back("while@" + std::to_string(Time::frameCount()));
        // Keeps the routine, and with it the named waits above, alive to the end of the test.
        for (;;) co_await NextFrame();
    }
    Routine EndFrame() {
        co_await EndOfFrame();
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }

    // Waits `before` (nothing, seconds or a predicate), then for `phase` over and over; on each step it
    // stops `target`, if one is set.
    enum class Before { Nothing, Seconds, Predicate };
    enum class Phase { NextFrame, EndOfFrame, FixedStep };
    Coroutine target;
    Routine ThenPhase(Before before, Phase phase) {
        // Even zero seconds takes a frame, so the routine truly passes through this kind of wait
        // before the phase loop.
        if (before == Before::Seconds) co_await WaitSeconds(0.f);
        if (before == Before::Predicate) {
            auto always = WaitUntil([] { return true; });
            co_await always;
        }
        for (;;) {
            ++steps;
            // The target may run on another host. This is repeated on each step, so it also meets
            // a target that has already ended.
            if (target) StopCoroutine(target);
            if (phase == Phase::NextFrame) co_await NextFrame();
            if (phase == Phase::EndOfFrame) co_await EndOfFrame();
            if (phase == Phase::FixedStep) co_await NextFixedStep();
        }
    }

    Coroutine outer;
    Routine StartsOneThatStopsIt() {
        // Lets StartCoroutine return first, so that the test can store the handle in outer before
        // StopsOuter reads it.
        co_await NextFrame();
        // The inner routine's first step runs inside this call and stops this routine. The current
        // step still carries on to the next wait, but what follows that wait is never reached.
        StartCoroutine(StopsOuter());
        log.push_back("outer goes on");
        co_await NextFrame();
        log.push_back("outer resumed");
    }
    Routine StopsOuter() {
        StopCoroutine(outer);
        log.push_back("inner stopped it");
        co_await NextFrame();
        log.push_back("inner resumed");
    }
};

class Routines : public testsupport::EngineTest {
protected:
    // Initialized after the EngineTest base is constructed and before SetUp runs, so the world
    // must accept objects by then. The world owns the component; this is only a reference to it.
    Host& host = GameObject::Create("host").AddComponent<Host>();
};
}  // namespace

TEST_F(Routines, FirstStepRunsInsideStartAndZeroWaitTakesAFrame) {
    host.StartCoroutine(host.Counting());
    EXPECT_EQ(host.steps, 1);
    StepFrame();
    EXPECT_EQ(host.steps, 2);

    host.StartCoroutine(host.Waits(0.f, false));
    // One frame has passed, so the start is logged as frame 1 and the zero wait ends in frame 2.
    EXPECT_EQ(host.log, (std::vector<std::string>{"start@1"}));
    StepFrame();
    EXPECT_EQ(host.log.back(), "done@2");
}

TEST_F(Routines, NestedRoutineRunsAtOnceAndResumesParentWhenDone) {
    Coroutine c = host.StartCoroutine(host.Parent());
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent-1", "child-1"}));
    EXPECT_TRUE(c.IsRunning());
    StepFrame();
    // The child's end and the parent's resume fall in the same frame, with no extra frame between
    // them.
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent-1", "child-1", "child-2", "parent-2"}));
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(Routines, StopOneOrAll) {
    Coroutine a = host.StartCoroutine(host.Counting());
    host.StartCoroutine(host.Counting());
    EXPECT_EQ(host.steps, 2);
    host.StopCoroutine(a);
    StepFrame();
    // Both first steps gave 2; only the routine that was not stopped adds one more.
    EXPECT_EQ(host.steps, 3);
    host.StopAllCoroutines();
    StepFrames(3);
    EXPECT_EQ(host.steps, 3);
    EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
}

TEST_F(Routines, DeactivatedObjectRoutinesNeverResume) {
    host.StartCoroutine(host.Counting());
    host.gameObject().SetActive(false);
    StepFrames(3);
    // Activating the object again must not revive the routine, so steps stays at the 1 from its
    // start.
    host.gameObject().SetActive(true);
    StepFrames(3);
    EXPECT_EQ(host.steps, 1);
}

TEST_F(Routines, DisabledComponentKeepsItsRoutines) {
    host.StartCoroutine(host.Counting());
    host.SetEnabled(false);
    StepFrames(3);
    // One step at the start plus one for each of the three frames: disabling the component does
    // not stop its routines.
    EXPECT_EQ(host.steps, 4);
}

TEST_F(Routines, StartOnInactiveObjectFailsWithLog) {
    testsupport::LogCapture log;
    host.gameObject().SetActive(false);
    // The returned handle is empty, and the body must not run even its first step.
    EXPECT_FALSE(host.StartCoroutine(host.Counting()));
    EXPECT_EQ(host.steps, 0);
    EXPECT_TRUE(log.Contains("could not start"));
}

TEST_F(Routines, TimeScaleZeroFreezesScaledWaitsAndFixedStepsButNotUnscaledWaits) {
    // Separate hosts keep the logs and counters of the three waits apart.
    Host& other = GameObject::Create("other").AddComponent<Host>();
    host.StartCoroutine(host.Waits(0.5f, false));
    other.StartCoroutine(other.Waits(0.5f, true));
    Host& fixed = GameObject::Create("fixed").AddComponent<Host>();
    fixed.StartCoroutine(fixed.FixedSteps());
    Time::SetTimeScale(0.f);
    // One second passes in real time but none in scaled time, so only the realtime wait of 0.5
    // seconds can end.
    StepSeconds(1.0);
    EXPECT_EQ(host.log.size(), 1u);
    EXPECT_EQ(other.log.size(), 2u);
    EXPECT_EQ(fixed.steps, 0);
    EXPECT_EQ(Time::fixedTime(), 0.f);
    Time::SetTimeScale(1.f);
    // Now 0.6 scaled seconds pass, enough for the 0.5 second wait that was held up.
    StepSeconds(0.6);
    EXPECT_EQ(host.log.size(), 2u);
    EXPECT_GT(fixed.steps, 0);
}

TEST_F(Routines, SecondsWaitEndsOnFirstFrameAtOrPastItsTime) {
    host.StartCoroutine(host.Waits(0.1f, false));
    StepFrames(10, 0.01f);  // 0.1 s reached at frame 10
    // Rounding in the ten summed steps must not push the end to frame 11.
    EXPECT_EQ(host.log.back(), "done@10");
}

TEST_F(Routines, PredicateIsFirstTestedOnTheNextFrame) {
    // Already true when the routine starts, yet it must not resume within StartCoroutine.
    host.StartCoroutine(host.Until([] { return true; }));
    EXPECT_EQ(host.log.size(), 0u);
    StepFrame();
    EXPECT_EQ(host.log.back(), "until@1");
}

TEST_F(Routines, EndOfFrameResumesInTheSameFrame) {
    StepFrame();
    // Started between frames 1 and 2, so the end of frame 2 is the first it can meet.
    host.StartCoroutine(host.EndFrame());
    StepFrame();
    EXPECT_EQ(host.log.back(), "end@2");
}

TEST_F(Routines, ExceptionEndsTheRoutineAndIsLogged) {
    // The failure should reach the log here while the frames go on.
    runtime().SetRethrowExceptions(false);
    testsupport::LogCapture log;
    host.StartCoroutine(host.Throws());
    // A neighbour on the same host: it must survive the failure and reach 3 steps, one at the
    // start and two in the frames.
    host.StartCoroutine(host.Counting());
    StepFrames(2);
    EXPECT_TRUE(log.Contains("routine of 'host' (Host): routine failed"));
    EXPECT_EQ(runtime().Routines().RunningCount(), 1u);
    EXPECT_EQ(host.steps, 3);
}

TEST_F(Routines, DestroyingHostEndsItsRoutines) {
    host.StartCoroutine(host.Counting());
    // The host reference must not be used after the frames below, so only the scheduler's count is
    // checked.
    Destroy(host.gameObject());
    StepFrames(2);
    EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
}

namespace {
class SelfStopper : public Component {
public:
    int steps = 0;
    Routine DeactivatesItsObject() {
        for (;;) {
            ++steps;
            // Reached in the first frame, as step 1 ran at the start. The step goes on to its
            // wait, and then the routine ends.
            if (steps == 2) gameObject().SetActive(false);
            co_await NextFrame();
        }
    }
};
}  // namespace

TEST_F(Routines, RoutineThatDeactivatesItsOwnObjectEndsAfterThatStep) {
    auto& stopper = GameObject::Create("stopper").AddComponent<SelfStopper>();
    stopper.StartCoroutine(stopper.DeactivatesItsObject());
    StepFrames(3);
    EXPECT_EQ(stopper.steps, 2);
    EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
}

TEST_F(Routines, StoppedLongWaitsAreFreedAndShortOnesStillEnd) {
    for (int round = 0; round < 3; ++round) {
        // Half the waits are realtime and half scaled, so both kinds are stopped long before they
        // are due.
        for (int i = 0; i < 100; ++i) host.StartCoroutine(host.Waits(1000.f, i % 2 == 0));
        host.StopAllCoroutines();
        StepFrame();
    }
    EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
    // Drops the 300 start entries, so that the four counted below are two starts and two ends.
    host.log.clear();
    host.StartCoroutine(host.Waits(0.05f, false));
    host.StartCoroutine(host.Waits(0.05f, true));
    StepSeconds(0.1);
    EXPECT_EQ(host.log.size(), 4u);
}

TEST_F(Routines, PredicateThatStopsItsOwnRoutineEndsItWithoutResuming) {
    host.StartCoroutine(host.Until([this] {
        // Runs while the scheduler is testing this very predicate. Returning true would normally
        // resume the routine, but the stop has to win.
        host.StopAllCoroutines();
        return true;
    }));
    StepFrames(2);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
}

TEST_F(Routines, PolledWaitsInTurnWakeOnTheirOwnConditionAndReleaseIt) {
    bool flag = false;
    auto token = std::make_shared<int>(0);
    Coroutine other = host.StartCoroutine(host.Waits(0.1f, false));  // ends at frame 10
    host.StartCoroutine(host.Polls(&flag, token, other));
    StepFrames(2, 0.01f);
    EXPECT_EQ(host.log, (std::vector<std::string>{"start@0"}));
    // Two owners: the test's own pointer and the one held inside the predicate.
    EXPECT_EQ(token.use_count(), 2);
    flag = true;
    // Frames 3 and 4: the flag is first seen in frame 3, and the routine then waits on other.
    StepFrames(2, 0.01f);
    EXPECT_EQ(host.log.back(), "until@3");
    EXPECT_EQ(token.use_count(), 1) << "a finished wait keeps its predicate";
    // Brings the count to frame 9, one before the 0.1 second wait ends.
    StepFrames(5, 0.01f);
    EXPECT_TRUE(other.IsRunning());
    StepFrame(0.01f);
    EXPECT_FALSE(other.IsRunning());
    // The waiting routine resumes in the same frame in which the awaited one ends.
    EXPECT_EQ(host.log.back(), "other@10");
    StepFrame(0.01f);  // the while wait holds while the flag stays set
    EXPECT_EQ(host.log.back(), "other@10");
    flag = false;
    // Frame 12 is the first one after the flag was cleared.
    StepFrame(0.01f);
    EXPECT_EQ(host.log.back(), "while@12");
}

// A routine stopped while it waits for a phase must never resume, whatever it waited for before and
// whether it is stopped between frames or by a routine earlier in the same pass.
TEST_F(Routines, RoutinesStoppedInAPhaseWaitNeverResume) {
    using Before = Host::Before;
    using Phase = Host::Phase;
    for (const Before before : {Before::Nothing, Before::Seconds, Before::Predicate}) {
        for (const Phase phase : {Phase::NextFrame, Phase::EndOfFrame, Phase::FixedStep}) {
            for (const bool inPass : {false, true}) {
                SCOPED_TRACE(testing::Message() << "before " << static_cast<int>(before) << ", phase "
                                                << static_cast<int>(phase) << ", in pass " << inPass);
                // Created and started before the victim, so that its routine comes earlier in the
                // same pass.
                Host& stopper = GameObject::Create("stopper").AddComponent<Host>();
                Host& victim = GameObject::Create("victim").AddComponent<Host>();
                if (inPass) stopper.StartCoroutine(stopper.ThenPhase(Before::Nothing, phase));
                const Coroutine running = victim.StartCoroutine(victim.ThenPhase(before, phase));
                // Enough frames for the victim to get past its first wait; the step count above 1
                // then proves that it has already resumed from the phase wait.
                StepFrames(6);
                ASSERT_TRUE(running.IsRunning());
                const int steps = victim.steps;
                ASSERT_GT(steps, 1);
                if (inPass) {
                    // Only marks the victim; the stop itself happens in the stopper's next step,
                    // just before the victim would have its turn.
                    stopper.target = running;
                } else {
                    victim.StopCoroutine(running);
                }
                StepFrames(6);
                EXPECT_FALSE(running.IsRunning());
                EXPECT_EQ(victim.steps, steps);
                // Clears the stopper as well, so the count must fall to zero before the next
                // combination starts.
                stopper.StopAllCoroutines();
                StepFrame();
                EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
                Destroy(stopper.gameObject());
                Destroy(victim.gameObject());
            }
        }
    }
}

// A step that starts a routine runs that routine's first step inside its own; stopping the outer
// routine from there ends it once its own step is over.
TEST_F(Routines, RoutineStoppedByOneItStartsEndsAfterItsStep) {
    host.outer = host.StartCoroutine(host.StartsOneThatStopsIt());
    StepFrames(3);
    // The first two entries fall in frame 1 and the last in frame 2; "outer resumed" must be
    // missing.
    EXPECT_EQ(host.log, (std::vector<std::string>{"inner stopped it", "outer goes on", "inner resumed"}));
    EXPECT_FALSE(host.outer.IsRunning());
    EXPECT_EQ(runtime().Routines().RunningCount(), 0u);
}
