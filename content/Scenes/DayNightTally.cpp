/*
 * Counts nights and night-event workers for the run summary from two day-time events. A change to
 * night adds one to the first total, while each cycle-time update scans the generator's workers
 * and adds to the second those newly on the field. StartDayNightTally resets the file-level state
 * both handlers write to, and DescribeDayNight only reads it.
 */
#include "content/Scenes/DayNightTally.h"

#include <map>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"

namespace content {

namespace {
int nights = 0;
int eventWorkers = 0;
// The event worker each pooled worker showed when last looked at, so a reused one counts again.
std::map<int, const game::WorkerDataBrk_Qv*> seen;
engine::Subscription onCycle;
engine::Subscription onCount;

void LookForEventWorkers() {
    const game::DayTimeManager_Qv* dayTime = game::DayTimeManager_Qv::Ins();
    const game::WorkerGeneratorBrk_Qv* generator = game::WorkerGeneratorBrk_Qv::Ins();
    // By day, or with no event running, the scan stops here and leaves what was remembered
    // untouched.
    if (!dayTime || !generator || dayTime->IsDay() || !dayTime->CurrentEvent) return;
    const game::WorkerQualityLava quality = dayTime->CurrentEvent->WorkerType;
    for (const auto& worker : generator->workers) {
        if (!worker) continue;
        const int id = worker->gameObject().GetInstanceID();
        const bool onField = worker->gameObject().activeInHierarchy() && !worker->BeCollected;
        if (!onField || !worker->Data || worker->Data->Quality != quality) {
            // Forgetting the id lets the same object count again: shown, seen off the field by a
            // scan, then shown once more gives 2.
            seen.erase(id);
            continue;
        }
        auto [it, added] = seen.try_emplace(id, worker->Data.get());
        // An id already remembered keeps its old entry, so the second test catches an object given
        // other data between scans. The pointers are only compared, never followed.
        if (added || it->second != worker->Data.get()) {
            it->second = worker->Data.get();
            ++eventWorkers;
        }
    }
}
}  // namespace

void StartDayNightTally() {
    nights = 0;
    eventWorkers = 0;
    seen.clear();
    onCycle = game::DayTimeManager_Qv::OnChangeCycle.Subscribe([](bool isDay) {
        if (!isDay) ++nights;
    });
    onCount = game::DayTimeManager_Qv::OnUpdateCycleTime.Subscribe([](float) { LookForEventWorkers(); });
}

void DescribeDayNight(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back("nights", std::to_string(nights));
    out.emplace_back("night_events", std::to_string(eventWorkers));
}

}  // namespace content
