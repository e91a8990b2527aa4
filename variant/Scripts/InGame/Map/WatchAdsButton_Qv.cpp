/*
 * Sells a reward for watched videos: a click passes the CanPay check, then asks the data manager
 * to spend the price, and the success callback grants the reward. The label is rewritten on spawn,
 * on a new price and on a change of the shared count.
 */
#include "variant/Scripts/InGame/Map/WatchAdsButton_Qv.h"

#include "engine/core/Debug.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Map/TriggerAdsButton_Qv.h"

namespace variant {

void WatchAdsButton_Qv::Start() {
    WorldButtonPoint_Qv::Start();
    onUpdateWatchCount = DataManager_Qv::OnUpdateWatchCount.Subscribe([this](int) { Refresh(); });
}

void WatchAdsButton_Qv::Refresh() {
    if (TextButton_Qv* follower = Shown()) follower->SetContent(TriggerAdsButton_Qv::AdsContent(total));
}

void WatchAdsButton_Qv::SetTotal(int value) {
    total = value;
    Refresh();
}

void WatchAdsButton_Qv::OnSpawnFollower(TextButton_Qv& follower) {
    WorldButtonPoint_Qv::OnSpawnFollower(follower);
    follower.SetContent(TriggerAdsButton_Qv::AdsContent(total));
}

void WatchAdsButton_Qv::OnClickUIButton() {
    WorldButtonPoint_Qv::OnClickUIButton();
    // A refusal ends the click before the wallet is touched.
    if (CanPay && !CanPay()) return;
    DataManager_Qv* data = DataManager_Qv::Ins();
    if (!data) {
        engine::Debug::LogErrorFormat("[WatchAdsButton] '{}': no data manager to pay the videos to", name());
        return;
    }
    // The callback may run after this button is gone, so it holds a Ref and tests it instead of
    // capturing a bare this.
    engine::Ref<WatchAdsButton_Qv> self(this);
    data->SpendAds(total, location, [self] {
        if (self && self->OnGetSucess) self->OnGetSucess();
    });
}

}  // namespace variant
