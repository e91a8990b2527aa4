/*
 * Offers extra barrier time in exchange for a rewarded video. Start hooks up the button, while
 * each enabling starts a routine that waits for the app to initialise and then shows the current
 * number of minutes. A click asks for the video, and the locker is called only when it reports
 * success.
 */
#include "game/Gameplay/Worker/House/AddBarrierTimeBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void AddBarrierTimeBrk_Qv::Start() {
    if (!addTimeButton) return;
    addTimeButton->OnClickEvent = engine::WeakBind(this, &AddBarrierTimeBrk_Qv::ClickAddTime);
}

void AddBarrierTimeBrk_Qv::OnEnable() { StartCoroutine(IEUpdateTime()); }

engine::Routine AddBarrierTimeBrk_Qv::IEUpdateTime() {
    auto initialized = engine::WaitUntil([] {
        const auto* app = AppManagerBrk_Qv::Ins();
        return app && app->IsInitialized();
    });
    co_await initialized;
    // The remote value replaces the default before the text and button are filled, so both show
    // the amount that will be granted.
    if (const auto* remote = AppRemoteDatasBrk_Qv::Ins()) timeAdd = remote->AddBarrierTimeBrk_Qv;
    if (timeText) timeText->text = engine::TextFormat::Format("+{0} minutes", {timeAdd});
    if (addTimeButton) addTimeButton->SetTime(timeAdd);
}

void AddBarrierTimeBrk_Qv::ClickAddTime() {
    auto* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[AddBarrierTime] no ad service; the barrier time is not offered");
        return;
    }
    // Lock takes seconds, so 7 minutes are passed as 420.
    ads->ShowRewardedVideo(kAdLocation, engine::WeakBind(this, [](AddBarrierTimeBrk_Qv& self, bool success) {
                               if (success && self.locker)
                                   self.locker->Lock(static_cast<float>(self.timeAdd) * 60.f);
                           }));
}

}  // namespace game
