/*
 * Drives an endless loop of day and night with one coroutine that counts CycleTime down.
 * StartCycle saves the phase flag, DoCycle replaces the running count, and Cycle puts on the
 * phase's look, counts, then calls StartCycle for the opposite phase. The flag, the day count, the
 * event index and a periodic copy of the time left are kept in player prefs. CurrentEvent must be
 * set before a night starts, because Cycle takes the night's look from it.
 */
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/SavedLevel.h"

namespace game {

bool DayTimeManager_Qv::IsDay() const { return foundation::PlayerPrefsExtension::GetBool(IS_DAY_TIME, true); }
void DayTimeManager_Qv::SetIsDay(bool isDay) {
    foundation::PlayerPrefsExtension::SetBool(IS_DAY_TIME, isDay);
}

int DayTimeManager_Qv::eventIndex() const { return ReadSavedCount(EVENT_INDEX_KEY); }
void DayTimeManager_Qv::SetEventIndex(int index) { engine::PlayerPrefs::SetInt(EVENT_INDEX_KEY, index); }

int DayTimeManager_Qv::DayCount() const { return ReadSavedCount(DAY_COUNT); }
void DayTimeManager_Qv::SetDayCount(int count) {
    engine::PlayerPrefs::SetInt(DAY_COUNT, count);
    OnStartNewDay.Invoke(count);
}

float DayTimeManager_Qv::SaveCycleTime() const {
    // The time left of a phase: never more than the longer phase lasts.
    const float longest = std::max({dayConfig.TotalTime, nightConfig.TotalTime, 0.f});
    return foundation::PlayerPrefsExtension::GetFloat(CYCLE_TIME_KEY, dayConfig.TotalTime, 0.f, longest);
}
void DayTimeManager_Qv::SetSaveCycleTime(float time) { engine::PlayerPrefs::SetFloat(CYCLE_TIME_KEY, time); }

engine::AnalyticsParameter DayTimeManager_Qv::DayParameter() const {
    return {"day", std::to_string(DayCount())};
}

void DayTimeManager_Qv::SetUp() {
    CycleTime = SaveCycleTime();
    // A saved index past the end (a shorter list since) gives the last event.
    SetEvent(EventAt(std::clamp(eventIndex(), 0, std::max(0, EventCount() - 1))));
    // Each set-up begins with a fresh day and a day count of 0; the saved event index is left
    // alone.
    Init(true);
}

// With false, the saved phase goes on for the saved time, and OnChangeCycle is not raised because
// StartCycle is bypassed.
void DayTimeManager_Qv::Init(bool newGame) {
    if (!newGame) {
        DoCycle(SaveCycleTime());
        return;
    }
    SetIsDay(true);
    SetDayCount(0);
    CycleTime = SaveCycleTime();
    StartCycle(true);
}

void DayTimeManager_Qv::StartCycle(bool isDayTime) {
    // Must come before DoCycle: Cycle reads the saved flag to choose the look.
    SetIsDay(isDayTime);
    DoCycle(GetCycle(isDayTime).TotalTime);
    OnChangeCycle.Invoke(isDayTime);
}

void DayTimeManager_Qv::DoCycle(float time) {
    // Two counts at once would both take time off CycleTime.
    StopAllCoroutines();
    StartCoroutine(Cycle(time));
}

engine::Routine DayTimeManager_Qv::Cycle(float time) {
    if (IsDay()) {
        if (environment) {
            environment->DestroyCurrentGroup();
            environment->SetSettings(environment->defaultSettings);
        }
    } else if (CurrentEvent) {
        GameNotice::Show(CurrentEvent->Name + " started!");
        if (environment) environment->SetSettings(CurrentEvent->EnvSettings);
    } else {
        // An empty event list: the night runs in the look it finds.
        engine::Debug::LogWarning("[DayTime] a night without an event: the list of events is empty");
    }
    // Both start equal, so CycleRunTime begins at 0. A phase resumed with 12 s left also gets a
    // total of 12, not its full length.
    totalCycleTime = CycleTime = time;
    phaseIsDay = IsDay();

    bool waited = false;
    while (CycleTime > 0.f) {
        // The last step can pass zero, and handlers then get a negative value. After EndCycle sets
        // 0.05, frames of 0.016 s at speed 1 end the phase on the fourth step.
        CycleTime -= engine::Time::deltaTime() * simulateSpeed;
        OnUpdateCycleTime.Invoke(CycleTime);
        co_await engine::NextFrame();
        waited = true;
    }
    // A phase of no length still lasts a frame, so the next one never starts inside this one's start.
    if (!waited) co_await engine::NextFrame();

    // The count goes up when a night ends, not when a day does. This line and the next phase
    // follow the saved flag as it stands now, while the event moves on according to the phase that
    // was started; they differ only if the flag was written in between.
    if (!IsDay()) SetDayCount(DayCount() + 1);
    if (!phaseIsDay) NextEvent();
    StartCycle(!IsDay());
}

void DayTimeManager_Qv::SetEvent(std::shared_ptr<EventData_Qv> data) {
    engine::Debug::Log("set event: " + (data ? data->ID : std::string("none")));
    CurrentEvent = std::move(data);
    OnChangeEvent.Invoke(CurrentEvent.get());
}

void DayTimeManager_Qv::NextEvent() {
    int index = eventIndex() + 1;
    // With three events, index 2 steps to 3 and wraps to 0. With none, the index stays 0 and
    // EventAt gives null.
    if (index >= EventCount()) index = 0;
    SetEventIndex(index);
    SetEvent(EventAt(index));
}

// Leaves the saved index as it is, so the next NextEvent goes on from the old place in the list,
// not from the chosen event.
void DayTimeManager_Qv::ChooseEvent(std::shared_ptr<EventData_Qv> data) {
    GameAnalytics::Log("select_event", {{"id", data ? data->ID : std::string()}});

    SetEvent(std::move(data));
}

void DayTimeManager_Qv::StartEvent(std::shared_ptr<EventData_Qv> data) {
    // Copied first, since data is moved away before the final log needs the ID.
    const std::string id = data ? data->ID : std::string();
    ChooseEvent(std::move(data));
    StartCycle(false);
    engine::Debug::Log("Start event: " + id);
}

void DayTimeManager_Qv::Update() {
    // Written at the timer's pace and not every frame, so the saved time can lag behind CycleTime.
    if (saveCycleTimer.Call()) SetSaveCycleTime(CycleTime);
    if (engine::Input::debugShortcuts() && engine::Input::GetKeyDown(engine::KeyCode::I)) EndCycle();
}

std::shared_ptr<EventData_Qv> DayTimeManager_Qv::EventAt(int index) const {
    if (index < 0 || index >= EventCount()) return nullptr;
    return events->Datas[static_cast<size_t>(index)];
}

// A missing list counts as empty, which also keeps EventAt from dereferencing it.
int DayTimeManager_Qv::EventCount() const { return events ? static_cast<int>(events->Datas.size()) : 0; }

}  // namespace game
