/*
 * Offers barrier time for a rewarded video through one of two buttons. SetupAds picks the button
 * from remote data and hands it ClickAddTime; in ring mode the enter and exit triggers start and
 * stop the fill that leads there. The minutes arrive separately, from a coroutine started on
 * enable, and keep their default until it gets past its wait.
 */
#include "variant/Scripts/InGame/Map/AddBarrierTime_Qv.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "engine/render/TextMesh.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Map/AddBarrierTimeButtonClick_Qv.h"
#include "variant/Scripts/InGame/Map/AddBarrierTimeButton_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"

namespace variant {

void AddBarrierTime_Qv::SetupAds() {
    typeWatchAds =
        AppRemoteDatas_Qv::Current().TriggerAds ? TypeWatchAds::TriggerAds : TypeWatchAds::ButtonAds;
    const bool trigger = typeWatchAds == TypeWatchAds::TriggerAds;
    const auto addTime = engine::WeakBind(this, &AddBarrierTime_Qv::ClickAddTime);
    if (addTimeButton) {
        addTimeButton->gameObject().SetActive(trigger);
        if (trigger) addTimeButton->OnGetSucess = addTime;
    }
    if (watchAds) {
        watchAds->gameObject().SetActive(!trigger);
        if (!trigger) watchAds->OnGetSucess = addTime;
    }
}

void AddBarrierTime_Qv::OnEnable() { StartCoroutine(IEWaitInit()); }

engine::Routine AddBarrierTime_Qv::IEWaitInit() {
    co_await engine::WaitUntil([] {
        const AppManager_Qv* app = AppManager_Qv::Ins();
        return app && app->IsInitialized;
    });
    // Read only after the wait, once the app manager exists and reports itself initialized.
    timeAdd = AppRemoteDatas_Qv::Current().AddBarrierTime_Qv;
    if (timeText) timeText->text = fmt::format("+{} minutes", timeAdd);
    if (addTimeButton) addTimeButton->time = timeAdd;
}

void AddBarrierTime_Qv::ClickAddTime() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[AddBarrierTime] no ad service; no time is added");
        return;
    }
    // The video's result comes through a callback, so the point and its locker are tested again
    // there before use.
    engine::Ref<AddBarrierTime_Qv> self(this);
    ads->ShowRewardedVideo(kLocation, [self](bool success) {
        if (!success || !self || !self->locker) return;
        // timeAdd is in minutes and the lock takes seconds: 7 becomes 420.
        self->locker->Lock(static_cast<float>(self->timeAdd) * 60.f);
        HouseLocker_Qv::OnPlayerLocked.Invoke(*self->locker);
    });
}

bool AddBarrierTime_Qv::CountDownShown() const {
    return addTimeButton && addTimeButton->gameObject().activeSelf();
}

void AddBarrierTime_Qv::OnPlayerEnter(Player_Qv& /*player*/) {
    // In tap mode the ring button is inactive, so walking in or out starts and stops nothing.
    if (!CountDownShown()) return;
    engine::Ref<AddBarrierTimeButton_Qv> button = addTimeButton;
    addTimeButton->FillAdsCountDown([button] {
        if (button && button->OnGetSucess) button->OnGetSucess();
    });
}

void AddBarrierTime_Qv::OnPlayerExit(Player_Qv& /*player*/) {
    if (CountDownShown()) addTimeButton->StopAdsCountDown();
}

}  // namespace variant
