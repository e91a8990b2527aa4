/*
 * Tests the manager of timed events, which counts looping and one-shot events along scaled game
 * time and runs their actions when an interval is over, and the day/night switch built on it. Most
 * tests add an event whose action raises a counter, step to just before and just after a firing
 * and read the counter. What they pin down is how each operation treats the time already passed: a
 * new interval keeps it as a fraction, a skip carries the remainder over, and a reset or a start
 * drops it. Intervals of zero or less are covered apart, as events that run once a frame.
 */
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldEventSetup_Qv.h"

namespace {
using variant::GameEvent;
using variant::TimeEventManager_Qv;
using variant::WorldEventSetup_Qv;

// At this step 360 s take 7200 frames. A firing may come up to one frame late, so the long tests
// check at least half a second away from it on either side, or nearly so.
constexpr float kLongFrame = 0.05f;  // long runs: the events fire on the frame boundary after their time

class TimeEventManager : public testsupport::VariantTest {
protected:
    TimeEventManager() : manager(Add<TimeEventManager_Qv>("WorldEvents")) {}

    // A counting event named "tick", started at once.
    void AddTick(float interval, bool loop = true) {
        GameEvent tick;
        tick.Id = "tick";
        tick.Interval = interval;
        tick.Loop = loop;
        tick.AutoStart = true;
        tick.Action = [this] { ++runs; };
        // The event is moved into the manager, so every field has to be set before this call.
        manager.AddEvent(std::move(tick));
    }
    // The world's day/night switch as the world sets it up.
    WorldEventSetup_Qv& AddDayNight() {
        // Until the frame below has run, the manager knows no "DayNight" event, and calls on that
        // ID would do nothing.
        auto& setup = manager.gameObject().AddComponent<WorldEventSetup_Qv>();
        StepFrame();  // its start registers the event
        return setup;
    }
    float Remaining(const std::string& id = "tick") const { return manager.GetRemainingTime(id); }

    TimeEventManager_Qv& manager;
    // Raised by each action that captures the fixture, so where two events share it only their sum
    // can be read.
    int runs = 0;
};

TEST_F(TimeEventManager, DayNightFlipsEvery360SecondsAndLogsThePhase) {
    testsupport::LogCapture log;
    AddDayNight();
    ASSERT_TRUE(manager.HasEvent("DayNight"));
    EXPECT_FLOAT_EQ(manager.GetIntervalTime("DayNight"), 360.f);
    // The steps add up to 359.5, 360.5, 719 and 720 s, against flips due at 360 and 720 s.
    StepSeconds(359.5, kLongFrame);
    EXPECT_TRUE(manager.isDay);
    StepSeconds(1.0, kLongFrame);
    EXPECT_FALSE(manager.isDay);
    EXPECT_EQ(log.Count("Ban Đêm"), 1);
    StepSeconds(358.5, kLongFrame);
    EXPECT_FALSE(manager.isDay) << "a full interval of night";
    // The capture began before the switch was added, so this also shows that the day the world
    // starts in is not logged, only the flips are.
    EXPECT_EQ(log.Count("Ban Ngày"), 0);
    StepSeconds(1.0, kLongFrame);
    EXPECT_TRUE(manager.isDay);
    EXPECT_EQ(log.Count("Ban Ngày"), 1);
}

TEST_F(TimeEventManager, ANewIntervalKeepsTheProgressAsAFraction) {
    AddDayNight();
    StepSeconds(180.0, kLongFrame);
    ASSERT_NEAR(Remaining("DayNight"), 180.f, 0.1f);
    manager.SetInterval("DayNight", 600.f);
    // 180 of 360 s is one half, and half of 600 s leaves 300. Keeping the elapsed seconds instead
    // would leave 420.
    EXPECT_NEAR(Remaining("DayNight"), 300.f, 0.1f) << "half of 360 s done is half of 600 s done";
    EXPECT_FLOAT_EQ(manager.GetIntervalTime("DayNight"), 600.f);
    StepSeconds(299.0, kLongFrame);
    EXPECT_TRUE(manager.isDay);
    StepSeconds(1.5, kLongFrame);
    EXPECT_FALSE(manager.isDay);
    EXPECT_NEAR(Remaining("DayNight"), 600.f, 1.f) << "the next run is a full new interval";
}

TEST_F(TimeEventManager, TheFetchedRemoteIntervalReplacesTheScenesKeepingProgress) {
    // The value is in the backend before the remote configuration is added, so the first fetch
    // already finds it.
    services().backend.remoteValues["time_switch_day_night"] = "600";
    auto& remote = AddRemoteConfig();
    Add<variant::AppRemoteDatas_Qv>("RemoteDatas");
    AddDayNight();
    ASSERT_TRUE(StepUntil([&] { return remote.IsFetchedDatas(); }, 5.0));
    StepFrame();
    EXPECT_FLOAT_EQ(manager.GetIntervalTime("DayNight"), 600.f);
    // Even if the fetch took the full 5 s allowed, the fraction done would be 5/360, which is
    // about 8.3 s of 600 and leaves more than 590.
    EXPECT_GT(Remaining("DayNight"), 590.f) << "little of the first interval had passed";
}

TEST_F(TimeEventManager, ASkipRunsEveryFiringItPassesAndKeepsTheRest) {
    AddTick(360.f);
    StepSeconds(100.0, kLongFrame);
    ASSERT_EQ(runs, 0);
    // Read back instead of taken as 100, because the many small float steps do not add up exactly.
    const float elapsed = manager.GetElapsedTime("tick");
    manager.SkipTime(800.f);
    EXPECT_EQ(runs, 2) << "900 s is two whole runs of 360 s";
    // 100 + 800 = 900 s, which is twice 360 with 180 left over. The remainder becomes the progress
    // of the next run, so the third firing is 180 s away.
    EXPECT_NEAR(manager.GetElapsedTime("tick"), std::fmod(elapsed + 800.f, 360.f), 0.01f);
    EXPECT_NEAR(Remaining(), 180.f, 0.1f);
    StepSeconds(179.5, kLongFrame);
    EXPECT_EQ(runs, 2);
    StepSeconds(1.0, kLongFrame);
    EXPECT_EQ(runs, 3);
}

TEST_F(TimeEventManager, ASkipOnTheDayNightSwitchFlipsItOncePerRun) {
    AddDayNight();
    StepSeconds(100.0, kLongFrame);
    manager.SkipTime(300.f);  // 400 s: one flip
    EXPECT_FALSE(manager.isDay);
    // The first skip left 40 s over, so this one reaches 840 s: two flips with 120 s left. Night
    // turns to day and back to night, whereas a single flip would leave it day.
    manager.SkipTime(800.f);  // two more
    EXPECT_FALSE(manager.isDay);
}

TEST_F(TimeEventManager, ASkipEndsAOneShotEventItPassesAndLeavesStoppedOnesAlone) {
    AddTick(10.f, false);
    GameEvent idle{
        .Id = "idle", .Interval = 10.f, .Loop = true, .AutoStart = false, .Action = [this] { ++runs; }};
    manager.AddEvent(std::move(idle));
    // The skip passes the marks at 10 s and 20 s, hence two runs. The idle event has the same
    // interval, so if it ran too the counter would read 4.
    manager.SkipTime(25.f);
    EXPECT_EQ(runs, 2) << "a one-shot event runs each interval the skip passes; the stopped one none";
    StepSeconds(30.0, kLongFrame);
    EXPECT_EQ(runs, 2) << "the one-shot event is over";
}

TEST_F(TimeEventManager, AResetRunsTheActionAtOnceThenWaitsAFullNewInterval) {
    AddTick(360.f);
    StepSeconds(100.0, kLongFrame);
    // The 100 s already passed are dropped, not converted to the new interval as a plain interval
    // change would do.
    manager.ResetInterval("tick", 50.f);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(Remaining(), 50.f, 0.01f);
    StepSeconds(49.5, kLongFrame);
    EXPECT_EQ(runs, 1);
    StepSeconds(1.0, kLongFrame);
    EXPECT_EQ(runs, 2);
}

TEST_F(TimeEventManager, SkipToOppositeFlipsTheDayAtOnceAndStartsAFullRemoteInterval) {
    AddDayNight();
    StepSeconds(200.0, kLongFrame);
    // 160 s were left of the day. They are given up, and the night begins with a whole interval.
    manager.SkipToOpposite();
    EXPECT_FALSE(manager.isDay);
    EXPECT_NEAR(Remaining("DayNight"), 360.f, 0.01f);
}

TEST_F(TimeEventManager, NothingMovesWhileTheGameIsPaused) {
    AddTick(10.f);
    StepSeconds(4.0);
    const float remaining = Remaining();
    engine::Time::SetTimeScale(0.f);
    StepSeconds(30.0);
    EXPECT_EQ(runs, 0);
    EXPECT_FLOAT_EQ(Remaining(), remaining);
    engine::Time::SetTimeScale(1.f);
    // 4 s before the pause and 6.1 s after it just pass the 10 s interval. The 30 paused seconds
    // would have fired it three times.
    StepSeconds(6.1);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimeEventManager, AStoppedLoopKeepsCountingDownAndStartsAgainFromScratch) {
    AddTick(10.f);
    StepSeconds(4.0);
    manager.StopEvent("tick");
    // Stopping holds back only the action. The count goes on to 17 s, which is 7 s into the second
    // loop and leaves 3, while starting again sets it back to zero.
    StepSeconds(13.0);
    EXPECT_EQ(runs, 0);
    EXPECT_NEAR(Remaining(), 3.f, 0.05f) << "17 s into a 10 s loop, as if it ran";
    manager.StartEvent("tick");
    EXPECT_NEAR(Remaining(), 10.f, 0.01f);
    StepSeconds(10.1);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimeEventManager, AOneShotEventRunsOnceAndThenShowsNoTimeLeft) {
    AddTick(5.f, false);
    StepSeconds(12.0);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(Remaining(), 0.f);
    // The elapsed time of a finished one-shot event keeps growing past its interval, while the
    // time left stops at 0 and does not become -7.
    EXPECT_NEAR(manager.GetElapsedTime("tick"), 12.f, 0.05f);
}

TEST_F(TimeEventManager, AddingUnderATakenIdReplacesTheEventAndStopsTheOld) {
    AddTick(5.f);
    int replaced = 0;
    manager.AddEvent(
        {.Id = "tick", .Interval = 8.f, .Loop = true, .AutoStart = true, .Action = [&] { ++replaced; }});
    // Long enough for the old 5 s event to fire had it survived, and just past the 8 s of its
    // replacement.
    StepSeconds(8.1);
    EXPECT_EQ(runs, 0) << "the old event never fires";
    EXPECT_EQ(replaced, 1);
    manager.RemoveEvent("tick");
    StepSeconds(10.0);
    EXPECT_EQ(replaced, 1);
    EXPECT_FALSE(manager.HasEvent("tick"));
}

TEST_F(TimeEventManager, AnActionMayRemoveItsOwnEvent) {
    // The action takes away the very event that is running it, so the manager must cope with its
    // events changing during a firing.
    manager.AddEvent({.Id = "once", .Interval = 1.f, .Loop = true, .AutoStart = true, .Action = [this] {
                          ++runs;
                          manager.RemoveEvent("once");
                      }});
    StepSeconds(1.1);
    // Had the event stayed, this skip alone would have run it about a hundred times.
    manager.SkipTime(100.f);
    StepSeconds(2.0);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(manager.HasEvent("once"));
}

// Every operation on an ID that was never added: nothing happens, queries give 0.
TEST_F(TimeEventManager, AnUnknownIdChangesNothingAndReadsZero) {
    // A real event stands beside the unknown ID, so a call that created an entry or touched the
    // wrong event would show in the count of events or in the firing at the end.
    AddTick(10.f);
    const std::vector<std::function<void()>> calls{
        [&] { manager.StartEvent("nope"); },         [&] { manager.StopEvent("nope"); },
        [&] { manager.RemoveEvent("nope"); },        [&] { manager.SetInterval("nope", 5.f); },
        [&] { manager.ResetInterval("nope", 5.f); },
    };
    for (const auto& call : calls) call();
    EXPECT_FALSE(manager.HasEvent("nope"));
    EXPECT_FLOAT_EQ(manager.GetRemainingTime("nope"), 0.f);
    EXPECT_FLOAT_EQ(manager.GetElapsedTime("nope"), 0.f);
    EXPECT_FLOAT_EQ(manager.GetIntervalTime("nope"), 0.f);
    EXPECT_EQ(manager.events.size(), 1u);
    StepSeconds(10.1);
    EXPECT_EQ(runs, 1);
}

// An interval of zero or less is a per-frame event: it must never loop within a frame, hang a skip or
// turn a query into a non-number.
class PerFrameEvent : public TimeEventManager, public testing::WithParamInterface<float> {};

TEST_P(PerFrameEvent, RunsOnceAFrameAtMost) {
    AddTick(GetParam());
    StepFrames(10);
    EXPECT_EQ(runs, 10);
    // A reset calls the action itself, on top of the firing each frame brings: ten frames give 10,
    // the reset makes it 11 and the next frame 12.
    manager.ResetInterval("tick", GetParam());
    EXPECT_EQ(runs, 11) << "a reset runs the action outright";
    StepFrame();
    EXPECT_EQ(runs, 12) << "and the next frame's firing is its own";
}

TEST_P(PerFrameEvent, ASkipPassesOneFiringAtMostAndQueriesStayFinite) {
    AddTick(GetParam());
    StepFrames(3);
    // Counting how many intervals fit into 1000 s would divide by zero or never end here. The skip
    // adds no run, because the frame before it has already fired.
    manager.SkipTime(1000.f);
    EXPECT_EQ(runs, 3) << "this frame's firing has run";
    StepFrame();
    EXPECT_EQ(runs, 4);
    EXPECT_FLOAT_EQ(Remaining(), 0.f);
    EXPECT_FLOAT_EQ(manager.GetElapsedTime("tick"), 0.f);
    manager.SetInterval("tick", 5.f);
    // With no positive interval there is no fraction to carry over, so the event starts its 5 s
    // from zero.
    EXPECT_NEAR(Remaining(), 5.f, 1e-4f) << "no progress to keep";
    StepSeconds(5.1);
    EXPECT_EQ(runs, 5);
}

// Zero is the limit itself and -3 stands for the negative values. Both must behave alike.
INSTANTIATE_TEST_SUITE_P(Intervals, PerFrameEvent, testing::Values(0.f, -3.f));

}  // namespace
