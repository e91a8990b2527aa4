/*
 * Sets up the looping day/night event and later moves it to the remote interval. Each firing comes
 * back to SwitchDayNight, which keeps this component's phase and the manager's flag equal.
 */
#include "variant/Scripts/InGame/Manager/WorldEventSetup_Qv.h"

#include "engine/core/Debug.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"

namespace variant {

void WorldEventSetup_Qv::Start() {
    TimeEventManager_Qv* manager = TimeEventManager_Qv::Ins();
    if (!manager) {
        engine::Debug::LogError("[WorldEventSetup] " + gameObject().name() +
                                ": no time-event manager in the world; day and night never change");
        return;
    }
    // Copied before the event is registered, so the manager shows this world's starting phase
    // until the first flip.
    manager->isDay = isDay;
    engine::Ref<WorldEventSetup_Qv> self(this);
    GameEvent dayNight;
    dayNight.Id = TimeEventManager_Qv::kDayNightId;
    dayNight.Loop = true;
    dayNight.AutoStart = true;
    dayNight.Interval = dayNightInterval;
    dayNight.Action = [self] {
        // The event is held by the manager, not by this component, so a firing after the component
        // is gone does nothing.
        if (self) self->SwitchDayNight();
    };
    manager->AddEvent(std::move(dayNight));
    StartCoroutine(IEApplyRemoteInterval());
}

engine::Routine WorldEventSetup_Qv::IEApplyRemoteInterval() {
    auto fetched = engine::WaitUntil([] {
        const auto* remote = publisher::RemoteConfigManager::Ins();
        return remote && remote->IsFetchedDatas();
    });
    // Until the fetch is done the scene's interval stays in force. SetInterval then keeps the
    // fraction already passed, so the current phase does not start over.
    co_await fetched;
    if (TimeEventManager_Qv* manager = TimeEventManager_Qv::Ins()) {
        manager->SetInterval(TimeEventManager_Qv::kDayNightId,
                             static_cast<float>(AppRemoteDatas_Qv::Current().TimeSwitchDayNight));
    }
}

void WorldEventSetup_Qv::SwitchDayNight() {
    isDay = !isDay;
    engine::Debug::Log(isDay ? "Ban Ngày" : "Ban Đêm");
    // The flag is set before the event is raised, so a listener that reads the manager already
    // sees the new phase.
    if (TimeEventManager_Qv* manager = TimeEventManager_Qv::Ins()) manager->isDay = isDay;
    OnSwitchDayNight.Invoke(isDay);
}

}  // namespace variant
