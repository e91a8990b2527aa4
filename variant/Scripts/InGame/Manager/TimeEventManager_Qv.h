#pragma once

#include <map>
#include <string>

#include "foundation/Scripts/Common/Singleton.h"
#include "variant/Scripts/InGame/Manager/GameEvent.h"

namespace variant {

// The world's scheduler of named recurring events on scaled time, and the day/night flag the world's
// look and the count-down read every frame. Every call on an ID that is not registered does nothing;
// queries on one give 0.
//
// An interval of 0 or less makes an event run once a frame at most: it never fires twice in a frame,
// and no skip or query divides by it.
class TimeEventManager_Qv : public foundation::Singleton<TimeEventManager_Qv> {
public:
    static constexpr const char* kDayNightId = "DayNight";

    std::map<std::string, GameEvent> events;
    bool isDay = true;

    // Replaces an event of the same ID, stopping it first.
    void AddEvent(GameEvent gameEvent);
    void StartEvent(const std::string& id);
    // Cancels the pending firing; the start time stays, so the remaining time keeps counting.
    void StopEvent(const std::string& id);
    void RemoveEvent(const std::string& id);
    bool HasEvent(const std::string& id) const;
    float GetRemainingTime(const std::string& id) const;
    float GetElapsedTime(const std::string& id) const;
    float GetIntervalTime(const std::string& id) const;
    // Keeps the progress as a fraction of the interval; schedules the event even when it was stopped.
    void SetInterval(const std::string& id, float newInterval);
    // Runs the action at once, then a full new interval begins.
    void ResetInterval(const std::string& id, float newInterval);
    // Day turns to night (or back) at once and a full remote interval begins.
    void SkipToOpposite();
    // Moves the clock of every scheduled event forward, running each firing the skip passes over.
    void SkipTime(float seconds);

private:
    static float Now();
    static float Elapsed(const GameEvent& gameEvent) { return Now() - gameEvent.StartTime; }
    void Schedule(GameEvent& gameEvent, float delay);
    static void Cancel(GameEvent& gameEvent);
    void Fire(const std::string& id);
    // Runs the action `times` times, or once at most for an event of no interval; false when the action
    // removed its own event.
    bool RunAction(const std::string& id, int times);
    GameEvent* Find(const std::string& id);
    const GameEvent* Find(const std::string& id) const;
};

}  // namespace variant
