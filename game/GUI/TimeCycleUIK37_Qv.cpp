/*
 * Mirrors the day/night manager on the HUD and lets the player end the current phase by watching a
 * video. Time and phase arrive through the manager's events, so the clock keeps no time of its
 * own. A skip goes the other way: the ad service reports success, the manager ends the cycle, and
 * this component does not touch its own display.
 */
#include "game/GUI/TimeCycleUIK37_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void TimeCycleUIK37_Qv::Start() {
    onUpdateCycleTime =
        DayTimeManager_Qv::OnUpdateCycleTime.Subscribe([this](float time) { UpdateCycleTime(time); });
    onChangeCycle = DayTimeManager_Qv::OnChangeCycle.Subscribe([this](bool isDay) { ChangeCycle(isDay); });
    if (skipButton) {
        engine::BindClick(skipButton, this, &TimeCycleUIK37_Qv::Skip);
    }
    // The event only announces changes, so the phase already running is read once here; otherwise
    // the day or night look could be wrong until the next change.
    if (const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins()) ChangeCycle(dayTime->IsDay());
}

void TimeCycleUIK37_Qv::ChangeCycle(bool isDayTime) {
    if (toggler) toggler->SetState(isDayTime);
}

void TimeCycleUIK37_Qv::UpdateCycleTime(float time) {
    if (timeText) timeText->text = foundation::DateTimeExtension::ToMinuteFormat(time);
}

void TimeCycleUIK37_Qv::Skip() {
    auto* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[TimeCycle] no ad service: the skip is not offered");
        return;
    }
    // The callback captures nothing from this component, so it can still run after the HUD is
    // gone. A video that fails leaves the phase running.
    ads->ShowRewardedVideo(kSkipPlacement, [](bool success) {
        if (!success) return;
        // The manager of the scene that asked may be gone by the time the video reports.
        if (DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins()) dayTime->EndCycle();
    });
}

}  // namespace game
