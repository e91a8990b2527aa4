/*
 * Shows the shared watch count against total, redrawn on spawn, on a new total and on count
 * events. A click asks the data manager to spend total views, and OnGetSucess runs only from the
 * callback given to it. StartFill and StopFill act on the shown follower, whose full bar comes
 * back as a click.
 */
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void WatchAdsButtonBrk_Qv::Start() {
    WorldButtonPointBrk_Qv::Start();
    // The event's count is ignored; content() reads it from the manager, so all redraws share one
    // source.
    onUpdateWatchCount = DataManagerBrk_Qv::OnUpdateWatchCount.Subscribe([this](int) {
        if (auto* follower = Shown()) follower->SetContent(content());
    });
}

std::string WatchAdsButtonBrk_Qv::content() const {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    // Without a manager the count reads as zero, so a total of 3 shows "0/3".
    const int watched = data ? data->WatchCount() : 0;
    return engine::TextFormat::Format("{0}/{1}", {watched, total});
}

void WatchAdsButtonBrk_Qv::SetTotal(int value) {
    total = value;
    if (auto* follower = Shown()) follower->SetContent(content());
}

void WatchAdsButtonBrk_Qv::OnClickUIButton() {
    WorldButtonPointBrk_Qv::OnClickUIButton();
    DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!data) {
        engine::Debug::LogError("[WatchAdsButton] " + gameObject().name() +
                                ": no data manager to pay ads to");
        return;
    }
    data->SpendAds(total, location, engine::WeakBind(this, [](WatchAdsButtonBrk_Qv& self) {
                       // The handler is looked up when the callback runs, so one replaced after
                       // the click is the one called.
                       if (self.OnGetSucess) self.OnGetSucess();
                   }));
}

void WatchAdsButtonBrk_Qv::StartFill() {
    if (auto* follower = Shown()) follower->DoFill();
}

void WatchAdsButtonBrk_Qv::StopFill() {
    if (auto* follower = Shown()) follower->StopFill();
}

void WatchAdsButtonBrk_Qv::OnSpawnFollower(TextButtonBrk_Qv& follower) {
    WorldButtonPointBrk_Qv::OnSpawnFollower(follower);
    follower.SetContent(content());
}

}  // namespace game
