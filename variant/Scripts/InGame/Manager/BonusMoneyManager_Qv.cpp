/*
 * Runs one offer at a time, looked for in Update and carried from Rate to OpenGetMoney to the
 * popup's close callback. isShowingPopup is held over that whole path, and EndOffer is where it is
 * cleared. Start sets the period and the subscriptions, and purchases feed in through lastBuyTime.
 */
#include "variant/Scripts/InGame/Manager/BonusMoneyManager_Qv.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Extensions/GameExtensions.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/GetMoneyGUI_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace variant {

// --- Set-up ---

void BonusMoneyManager_Qv::Start() {
    timer.timeDelay = AppRemoteDatas_Qv::Current().TimeDelayShowGetMoney;
    timer.ResetNextTime();
    StartCoroutine(IEWaitInitialized());
    onFetchComplete =
        publisher::RemoteConfigManager::OnFetchComplete.Subscribe([this] { OnFetchComplete(); });
    onBought = WorkerData_Qv::OnUpdateBoughtCount.Subscribe(
        [this](WorkerData_Qv& worker, int count) { OnBought(worker, count); });
}

// The first period counts from the start of play, not from the loading screen.
engine::Routine BonusMoneyManager_Qv::IEWaitInitialized() {
    auto initialized = engine::WaitUntil([] {
        const AppManager_Qv* app = AppManager_Qv::Ins();
        return app && app->IsInitialized;
    });
    co_await initialized;
    timer.ResetNextTime();
}

// Takes effect from the next re-arm.
void BonusMoneyManager_Qv::OnFetchComplete() {
    timer.timeDelay = AppRemoteDatas_Qv::Current().TimeDelayShowGetMoney;
}

void BonusMoneyManager_Qv::OnBought(WorkerData_Qv& worker, int count) {
    lastBuyTime = engine::Time::time();
    VariantAnalytics::LogWithMode("buy_worker", {{"worker_id", worker.ID}, {"count", std::to_string(count)}});
}

// --- The offer ---

int BonusMoneyManager_Qv::HighestBoughtIndex() {
    // No world, no worker list and nothing bought all read as 0, the same as the worker of index
    // 0.
    const auto world = WorldLoader_Qv::CurrentWorld();
    const auto highest = world && world->Workers ? world->Workers->GetHighestBought() : nullptr;
    return highest ? highest->Index : 0;
}

// IsCheating passes here without an interstitial being ready; OpenGetMoney then ends the offer
// without a popup.
bool BonusMoneyManager_Qv::CanShowInter() const {
    const publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) return false;
    return ads->IsCheating || (ads->IsInterReady() && ads->CanShowFull());
}

bool BonusMoneyManager_Qv::CanShowPopup() {
    if (!CanShowInter()) return false;
    // The comparison is strict: with the default of 14, a highest index of 15 skips the timer and
    // 14 still waits for it.
    if (AppRemoteDatas_Qv::Current().LevelCustomShowInter < HighestBoughtIndex()) return true;
    return timer.Call();
}

void BonusMoneyManager_Qv::Update() {
    const DataManager_Qv* data = DataManager_Qv::Ins();
    if (!data || !data->IsLoaded) return;
    // With the 10 seconds set by default, a purchase at second 100 keeps offers away until second
    // 110. lastBuyTime begins at 0, so the first 10 seconds of engine time are quiet too.
    if (engine::Time::time() < lastBuyTime + delayAfterBuy) return;
    if (!delayTimer.Call()) return;
    if (isShowingPopup) return;
    if (!CanShowPopup()) return;
    timer.ResetNextTime();
    // Set before Rate, which can call OpenGetMoney at once; that may already run EndOffer, and
    // setting the flag afterwards would leave it stuck.
    isShowingPopup = true;
    Rate(engine::WeakBind(this, &BonusMoneyManager_Qv::OpenGetMoney));
}

// Passes `finish` on to the rate check when the highest index has reached LevelShowRate (2 by
// default, inclusive) and UseRate is on; otherwise runs it directly.
void BonusMoneyManager_Qv::Rate(std::function<void()> finish) {
    const AppRemoteDatas_Qv& remote = AppRemoteDatas_Qv::Current();
    if (HighestBoughtIndex() >= remote.LevelShowRate && remote.UseRate) {
        foundation::GameExtensions::CheckRateApp(std::move(finish));
        return;
    }
    if (finish) finish();
}

void BonusMoneyManager_Qv::EndOffer() {
    timer.ResetNextTime();
    isShowingPopup = false;
}

void BonusMoneyManager_Qv::OpenGetMoney() {
    const publisher::AdManager* ads = publisher::AdManager::Ins();
    if (ads && ads->IsCheating) {
        // The developer switch shows no popup, and the offer ends here: left offering, the manager
        // would never look at its conditions again.
        EndOffer();
        return;
    }
    auto* popup = HjExtension::GUI::GUIController::Ins().Open<GetMoneyGUI_Qv>();
    if (!popup) {
        EndOffer();
        return;
    }
    engine::Ref<BonusMoneyManager_Qv> self(this);
    popup->CloseCallback = [self] {
        if (!self) return;
        self->EndOffer();
        const AppManager_Qv* app = AppManager_Qv::Ins();
        // The gate asked here is the app manager's, not this class's own CanShowInter; while it is
        // closed, the ad manager's full-ad time is reset as the popup closes.
        if (app && !app->CanShowInter()) {
            if (auto* service = publisher::AdManager::Ins()) service->ResetTimeShowFull();
        }
    };
}

}  // namespace variant
