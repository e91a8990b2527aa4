#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/AnalyticsParameter.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Gameplay/Environment/CycleConfigs.h"
#include "game/Gameplay/Environment/EventEnvironment.h"
#include "game/Gameplay/Event/EventData_Qv.h"
#include "game/Gameplay/Event/ListEventData.h"

namespace game {

// Day and night of a world scene. The saved flag is the one truth of which phase runs, so the answer
// holds across launches and does not depend on this manager's own state. Each night has an event from
// `events`, taken in order; the place in the list survives restarts, the time of day does not.
class DayTimeManager_Qv : public foundation::Singleton<DayTimeManager_Qv> {
public:
    static constexpr const char* EVENT_INDEX_KEY = "event_index";
    static constexpr const char* IS_DAY_TIME = "forest_is_day_time";
    static constexpr const char* DAY_COUNT = "forest_day_count";
    static constexpr const char* CYCLE_TIME_KEY = "forest_cycle_time";

    static inline engine::Event<int> OnStartNewDay;                  // the day count, whenever it is written
    static inline engine::Event<float> OnUpdateCycleTime;            // seconds left, every frame of the count
    static inline engine::Event<bool> OnChangeCycle;                 // isDay, once the phase's look is on
    static inline engine::Event<const EventData_Qv*> OnChangeEvent;  // may be null: no events

    CycleConfigs dayConfig{60.f};
    CycleConfigs nightConfig{30.f};
    float simulateSpeed = 1.f;
    foundation::FixedCooldownTimer saveCycleTimer{5.f};
    std::shared_ptr<ListEventData> events;
    engine::Ref<EventEnvironment> environment;
    // The event of the coming or running night.
    std::shared_ptr<EventData_Qv> CurrentEvent;
    float totalCycleTime = 0.f;
    // Time left in the running day or night; a small positive value ends it within that much game time.
    float CycleTime = 0.f;

    bool IsDay() const;
    void SetIsDay(bool isDay);
    int eventIndex() const;
    void SetEventIndex(int index);
    int DayCount() const;
    void SetDayCount(int count);
    float SaveCycleTime() const;
    void SetSaveCycleTime(float time);

    void EndCycle() { CycleTime = 0.05f; }
    float CycleRunTime() const { return totalCycleTime - CycleTime; }
    engine::AnalyticsParameter DayParameter() const;
    const CycleConfigs& GetCycle(bool isDayTime) const { return isDayTime ? dayConfig : nightConfig; }

    void StartCycle(bool isDayTime);
    void DoCycle(float time);
    void Init(bool newGame);
    void SetEvent(std::shared_ptr<EventData_Qv> data);
    void NextEvent();
    void ChooseEvent(std::shared_ptr<EventData_Qv> data);
    void StartEvent(std::shared_ptr<EventData_Qv> data);

protected:
    void SetUp() override;
    void Update() override;

private:
    engine::Routine Cycle(float time);
    std::shared_ptr<EventData_Qv> EventAt(int index) const;
    int EventCount() const;

    bool phaseIsDay = true;
};

}  // namespace game
