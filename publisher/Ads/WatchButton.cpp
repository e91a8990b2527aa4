/*
 * Connects a UI button to the ad service. Start adds a click listener and keeps its key for
 * OnDestroy, Click asks for a rewarded video at location, and OnGetReward is raised only when the
 * result callback reports true.
 */
#include "publisher/Ads/WatchButton.h"

#include "engine/core/Debug.h"
#include "publisher/Ads/AdManager.h"

namespace publisher {

void WatchButton::Start() {
    if (!getButton) {
        engine::Debug::LogError("[Ad Manager] WatchButton '" + name() + "' has no button set");
        return;
    }
    // The listener tests this reference on each click, so it does nothing once the component is
    // gone.
    engine::Ref<WatchButton> self(this);
    listenerKey = getButton->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

void WatchButton::OnDestroy() {
    if (getButton && listenerKey != 0) getButton->onClick.RemoveListener(listenerKey);
}

void WatchButton::Click() {
    AdManager* ads = AdManager::Ins();
    if (!ads) {
        engine::Debug::LogError("[Ad Manager] No ad service: '" + location +
                                "' cannot show a rewarded video");
        return;
    }
    engine::Ref<WatchButton> self(this);
    ads->ShowRewardedVideo(location, [self](bool result) {
        if (result && self) self->OnGetReward.Invoke();
    });
}

}  // namespace publisher
