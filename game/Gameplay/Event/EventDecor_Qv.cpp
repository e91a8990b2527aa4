/*
 * Shows or hides one object as day and night change. Start hides it, subscribes to the cycle, then
 * applies the present state itself so that the decor need not wait for the next change.
 */
#include "game/Gameplay/Event/EventDecor_Qv.h"

#include "engine/core/Debug.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"

namespace game {

void EventDecor_Qv::Start() {
    if (main) main->SetActive(false);
    onChangeCycle = DayTimeManager_Qv::OnChangeCycle.Subscribe([this](bool isDay) { ChangeCycle(isDay); });
    if (const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins()) ChangeCycle(dayTime->IsDay());
}

void EventDecor_Qv::ChangeCycle(bool cycle) {
    engine::Debug::Log("Change cycle");
    if (!main) return;
    if (cycle) {
        main->SetActive(quality == WorkerQualityLava::Normal);
        return;
    }
    // At night a missing manager or event hides the decor.
    const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins();
    main->SetActive(dayTime && dayTime->CurrentEvent && quality == dayTime->CurrentEvent->WorkerType);
}

}  // namespace game
