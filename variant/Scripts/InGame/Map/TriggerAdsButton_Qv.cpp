/*
 * Rewrites the button's label when it spawns, when the price is set and when the shared watched
 * count changes.
 */
#include "variant/Scripts/InGame/Map/TriggerAdsButton_Qv.h"

#include "engine/core/TextFormat.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

namespace variant {

std::string TriggerAdsButton_Qv::AdsContent(int total) {
    const DataManager_Qv* data = DataManager_Qv::Ins();
    // Without a data manager the count reads 0, so a price of 3 shows "0/3".
    return engine::TextFormat::Format("{0}/{1}", {data ? data->WatchCount() : 0, total});
}

void TriggerAdsButton_Qv::Start() {
    CountDownButton_Qv::Start();
    onUpdateWatchCount = DataManager_Qv::OnUpdateWatchCount.Subscribe([this](int) { Refresh(); });
}

void TriggerAdsButton_Qv::Refresh() {
    // With no label shown there is nothing to write; OnSpawnFollower fills in the current text
    // when one appears.
    if (TextButton_Qv* follower = Shown()) follower->SetContent(AdsContent(total));
}

void TriggerAdsButton_Qv::SetTotal(int value) {
    total = value;
    Refresh();
}

void TriggerAdsButton_Qv::OnSpawnFollower(TextButton_Qv& follower) {
    CountDownButton_Qv::OnSpawnFollower(follower);
    follower.SetContent(AdsContent(total));
}

}  // namespace variant
