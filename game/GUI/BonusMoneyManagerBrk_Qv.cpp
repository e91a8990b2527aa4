/*
 * Polls every frame for a moment to open the get-money popup, passing a chain of gates from game
 * state down to the ad service. The last gate is either SpamAds, which lets a player through at
 * each chance, or the longer timer. Start launches a routine that loads the remote settings into
 * sessionAfter and the timer's delay. isShowingPopup spans the time from opening to closing and
 * keeps a second popup from opening meanwhile.
 */
#include "game/GUI/BonusMoneyManagerBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/GetMoneyGUIBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/RemoteConfigManager.h"

namespace game {

namespace {
// The remote values, or their defaults before the remote object exists.
const AppRemoteDatasBrk_Qv& Remote() {
    // Static because the function returns a reference, which must outlive the call.
    static const AppRemoteDatasBrk_Qv defaults;
    const AppRemoteDatasBrk_Qv* remote = AppRemoteDatasBrk_Qv::Ins();
    return remote ? *remote : defaults;
}
}  // namespace

void BonusMoneyManagerBrk_Qv::Start() {
    timer.ResetNextTime();
    onResetTimeShowFull =
        publisher::AdManager::OnResetTimeShowFull.Subscribe([this] { OnResetTimeShowFull(); });
    StartCoroutine(IEWaitFetch());
}

// Applies the settings twice: once the app is initialized, with whatever values Remote() then
// gives, and again when the remote fetch is done. A slow fetch thus doesn't hold up the first
// setup.
engine::Routine BonusMoneyManagerBrk_Qv::IEWaitFetch() {
    auto appReady = engine::WaitUntil([] {
        const AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins();
        return app && app->IsInitialized();
    });
    co_await appReady;
    OnFetchComplete();
    timer.ResetNextTime();
    auto fetched = engine::WaitUntil([] {
        const publisher::RemoteConfigManager* remote = publisher::RemoteConfigManager::Ins();
        return remote && remote->IsFetchedDatas();
    });
    co_await fetched;
    OnFetchComplete();
}

// sessionAfter is a snapshot taken here. The threshold counts as reached, so with SessionSpamInter
// at 3 a session count of 3 qualifies.
void BonusMoneyManagerBrk_Qv::OnFetchComplete() {
    sessionAfter = foundation::PlayerDatas::SessionCount() >= Remote().SessionSpamInter;
    timer.timeDelay = Remote().TimeDelayShowGetMoney;
}

void BonusMoneyManagerBrk_Qv::Update() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!data || !data->IsLoaded) return;
    if (const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins(); player && player->IsStealing()) return;
    const AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins();
    if (!app || !app->CanShowInter()) return;
    // Asked only after the game-state gates, and ahead of the ad checks in CanShowPopup so that
    // those don't run each frame.
    if (!delayTimer.Call()) return;
    if (isShowingPopup) return;
    if (!CanShowPopup()) return;
    ShowPopup();
}

void BonusMoneyManagerBrk_Qv::ShowPopup() {
    isShowingPopup = true;
    auto* popup = HjExtension::GUI::GUIController::Ins().Open<GetMoneyGUIBrk_Qv>();
    if (!popup) {
        // Without this the flag would stay set and block later popups, since only the close
        // callback clears it.
        isShowingPopup = false;
        return;
    }
    popup->CloseCallback = engine::WeakBind(this, [](BonusMoneyManagerBrk_Qv& self) {
        // The wait runs from the closing of the popup, so time spent reading it doesn't count.
        self.timer.ResetNextTime();
        self.isShowingPopup = false;
    });
}

// The timer is asked last, so it isn't called while no interstitial can be shown or when SpamAds
// already lets the player through.
bool BonusMoneyManagerBrk_Qv::CanShowPopup() {
    if (!CanShowInter()) return false;
    if (SpamAds()) return true;
    return timer.Call();
}

bool BonusMoneyManagerBrk_Qv::CanShowInter() const {
    const publisher::AdManager* ads = publisher::AdManager::Ins();
    return ads && ads->IsInterReady() && ads->CanShowFull();
}

// UseSessionSpam makes the session count decide alone. Otherwise one of the three speeds reaching
// the level is enough: with level 10, speeds of 3, 10 and 0 pass.
bool BonusMoneyManagerBrk_Qv::SpamAds() const {
    const AppRemoteDatasBrk_Qv& remote = Remote();
    if (remote.UseSessionSpam) return sessionAfter;
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!player) return false;
    const int level = remote.LevelCustomShowInter;
    return player->UpdateValueSpeed() >= level || player->UpdateValueSpeedWq() >= level ||
           player->UpdateValueSpeedJv() >= level;
}

void BonusMoneyManagerBrk_Qv::OnResetTimeShowFull() {
    engine::Debug::Log("Reset time show full");
    timer.ResetNextTime();
}

}  // namespace game
