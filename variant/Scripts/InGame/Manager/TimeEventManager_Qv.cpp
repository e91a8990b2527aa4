/*
 * Keeps each named event as a record in a map, with a start time and at most one pending delayed
 * call. AddEvent leads through StartEvent to Schedule; when the delay runs out, Fire looks the
 * record up, RunAction calls its action, and a looping event is started again. Progress is never
 * stored but worked out as now minus StartTime, so code that moves a firing has to move StartTime
 * with it. An action may remove or replace its own event, so a record pointer taken before
 * RunAction must be looked up again after it.
 */
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"

namespace variant {

namespace {
// An event of no interval fires every frame, so "already fired" means "fired this frame".
bool RanThisFrame(const GameEvent& gameEvent) {
    return gameEvent.Interval <= 0.f && gameEvent.firedFrame == engine::Time::frameCount();
}
}  // namespace

float TimeEventManager_Qv::Now() { return engine::Time::time(); }

GameEvent* TimeEventManager_Qv::Find(const std::string& id) {
    const auto it = events.find(id);
    return it == events.end() ? nullptr : &it->second;
}

const GameEvent* TimeEventManager_Qv::Find(const std::string& id) const {
    const auto it = events.find(id);
    return it == events.end() ? nullptr : &it->second;
}

void TimeEventManager_Qv::Cancel(GameEvent& gameEvent) {
    gameEvent.Tween.Kill();
    gameEvent.Tween = {};
}

// Cancelling first keeps one pending call per event; otherwise rescheduling would leave the older
// call to fire as well. A negative delay counts as zero.
void TimeEventManager_Qv::Schedule(GameEvent& gameEvent, float delay) {
    Cancel(gameEvent);
    engine::Ref<TimeEventManager_Qv> self(this);
    // Keyed by ID, not by the record: an action may replace or remove its own event.
    gameEvent.Tween = engine::Tweens::DelayedCall(
        std::max(delay, 0.f),
        [self, id = gameEvent.Id] {
            if (self) self->Fire(id);
        },
        false);
    gameEvent.Tween.SetTarget(gameObject());
}

void TimeEventManager_Qv::Fire(const std::string& id) {
    GameEvent* gameEvent = Find(id);
    if (!gameEvent) return;
    // The call held here is the one now firing, so the handle is dropped before the action can
    // look at it or schedule another.
    gameEvent->Tween = {};
    if (RanThisFrame(*gameEvent)) {
        // Made during the tween pass, this firing waits for the next frame.
        Schedule(*gameEvent, 0.f);
        return;
    }
    if (!RunAction(id, 1)) return;
    // Loop is read from the record as the action left it. The restart counts from the actual
    // firing, so lateness carries over: an interval of 10 that fires at 10.02 is next due at
    // 20.02.
    if (const GameEvent* current = Find(id); current && current->Loop) StartEvent(id);
}

bool TimeEventManager_Qv::RunAction(const std::string& id, int times) {
    for (int i = 0; i < times; ++i) {
        GameEvent* gameEvent = Find(id);
        if (!gameEvent) return false;
        // Leaving the loop is not a failure: the event still exists, so the caller goes on to
        // schedule it.
        if (RanThisFrame(*gameEvent)) break;
        // Stamped before the action runs, so an action that triggers its own per-frame event again
        // in this frame is held back instead of recursing.
        gameEvent->firedFrame = engine::Time::frameCount();
        // A copy: the action may replace its own event.
        const std::function<void()> action = gameEvent->Action;
        if (action) action();
    }
    return Find(id) != nullptr;
}

void TimeEventManager_Qv::AddEvent(GameEvent gameEvent) {
    const std::string id = gameEvent.Id;
    // The old call must go before its record is overwritten: calls find their event by ID, so a
    // leftover one would fire the replacement early.
    StopEvent(id);
    events.insert_or_assign(id, std::move(gameEvent));
    if (events.at(id).AutoStart) StartEvent(id);
}

void TimeEventManager_Qv::StartEvent(const std::string& id) {
    GameEvent* gameEvent = Find(id);
    if (!gameEvent) return;
    gameEvent->StartTime = Now();
    Schedule(*gameEvent, gameEvent->Interval);
}

void TimeEventManager_Qv::StopEvent(const std::string& id) {
    if (GameEvent* gameEvent = Find(id)) Cancel(*gameEvent);
}

void TimeEventManager_Qv::RemoveEvent(const std::string& id) {
    StopEvent(id);
    events.erase(id);
}

bool TimeEventManager_Qv::HasEvent(const std::string& id) const { return Find(id) != nullptr; }

float TimeEventManager_Qv::GetRemainingTime(const std::string& id) const {
    const GameEvent* gameEvent = Find(id);
    if (!gameEvent || gameEvent->Interval <= 0.f) return 0.f;
    const float elapsed = Elapsed(*gameEvent);
    // A stopped loop keeps counting past its interval, so whole rounds are taken off: with an
    // interval of 10 and 23 elapsed, 3 are into the round and 7 remain. A one-shot event in the
    // same state gives 0.
    const float run = gameEvent->Loop ? std::fmod(elapsed, gameEvent->Interval) : elapsed;
    return std::max(gameEvent->Interval - run, 0.f);
}

float TimeEventManager_Qv::GetElapsedTime(const std::string& id) const {
    const GameEvent* gameEvent = Find(id);
    if (!gameEvent) return 0.f;
    float elapsed = Elapsed(*gameEvent);
    // Only loops wrap. A one-shot event reports its full time since the start, even beyond its
    // interval.
    if (gameEvent->Loop) elapsed = gameEvent->Interval > 0.f ? std::fmod(elapsed, gameEvent->Interval) : 0.f;
    return std::max(elapsed, 0.f);
}

float TimeEventManager_Qv::GetIntervalTime(const std::string& id) const {
    const GameEvent* gameEvent = Find(id);
    return gameEvent ? gameEvent->Interval : 0.f;
}

void TimeEventManager_Qv::SetInterval(const std::string& id, float newInterval) {
    GameEvent* gameEvent = Find(id);
    if (!gameEvent) return;
    // An event of no interval is due every frame: it has no progress to keep.
    const float progress =
        gameEvent->Interval > 0.f ? std::clamp(Elapsed(*gameEvent) / gameEvent->Interval, 0.f, 1.f) : 0.f;
    gameEvent->Interval = newInterval;
    // The start is moved back to match the kept fraction. At 90 of 360 the progress is 0.25; with
    // a new interval of 600 the start becomes now minus 150 and the firing is due in 450.
    gameEvent->StartTime = Now() - progress * newInterval;
    Schedule(*gameEvent, newInterval - progress * newInterval);
}

void TimeEventManager_Qv::ResetInterval(const std::string& id, float newInterval) {
    GameEvent* gameEvent = Find(id);
    if (!gameEvent) return;
    Cancel(*gameEvent);
    // Asked for outright, so it runs even when a per-frame firing already ran this frame.
    gameEvent->firedFrame = -1;
    if (!RunAction(id, 1)) return;
    // The action may have replaced the record, so the old pointer is not reused. The new interval
    // is written only now, which means the action still sees the old one.
    gameEvent = Find(id);
    gameEvent->Interval = newInterval;
    gameEvent->StartTime = Now();
    Schedule(*gameEvent, newInterval);
}

void TimeEventManager_Qv::SkipToOpposite() {
    StopEvent(kDayNightId);
    // The flip itself comes from the registered event's action, which ResetInterval runs before
    // starting the new interval.
    ResetInterval(kDayNightId, static_cast<float>(AppRemoteDatas_Qv::Current().TimeSwitchDayNight));
}

void TimeEventManager_Qv::SkipTime(float seconds) {
    // IDs are collected first because an action may erase events, which would break a loop running
    // over the map itself. Events under new IDs added by an action are not moved by this skip.
    std::vector<std::string> scheduled;
    for (const auto& [id, gameEvent] : events) {
        if (gameEvent.Tween.IsActive()) scheduled.push_back(id);
    }
    for (const std::string& id : scheduled) {
        GameEvent* gameEvent = Find(id);
        // An action run earlier in this skip may have stopped or removed it.
        if (!gameEvent || !gameEvent->Tween.IsActive()) continue;
        // Copied before the action runs, so the leftover time is worked out with the interval the
        // skip began with, even if the action replaces the event.
        const float interval = gameEvent->Interval;
        const bool loop = gameEvent->Loop;
        float after = Elapsed(*gameEvent) + seconds;
        if (interval <= 0.f) {
            // A per-frame event: however long the skip, it passes one firing, and none when this frame's
            // has run.
            if (!RunAction(id, 1)) continue;
            gameEvent = Find(id);
            if (loop) {
                gameEvent->StartTime = Now();
                Schedule(*gameEvent, 0.f);
            } else {
                Cancel(*gameEvent);
            }
            continue;
        }
        // Not due yet: with an interval of 10, 4 elapsed and a skip of 3, the start becomes now
        // minus 7 and 3 remain.
        if (after < interval) {
            gameEvent->StartTime = Now() - after;
            Schedule(*gameEvent, interval - after);
            continue;
        }
        // For a loop with an interval of 10, 4 elapsed and a skip of 27, the total is 31: three
        // firings, then 1 into the next round and 9 to wait. The count is capped before the cast
        // because converting a value too large for int is undefined.
        const double firings = std::floor(static_cast<double>(after) / interval);
        if (!RunAction(id, static_cast<int>(std::min(firings, double{std::numeric_limits<int>::max()}))))
            continue;
        gameEvent = Find(id);
        if (!loop) {
            Cancel(*gameEvent);
            continue;
        }
        after = std::fmod(after, interval);
        gameEvent->StartTime = Now() - after;
        Schedule(*gameEvent, interval - after);
    }
}

}  // namespace variant
