/*
 * Turns a click into a rewarded video and passes a success on through OnGetSucess. Nothing is
 * granted here: the owner writes the ID before a click can work and subscribes to the event to
 * give the reward.
 */
#include "variant/Scripts/GUI/RewardButton_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "publisher/Ads/AdManager.h"

namespace variant {

void RewardButton_Qv::Awake() {
    // Replaces whatever was assigned to the field with the button found on this object.
    button = GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogErrorFormat("[RewardButton] '{}' has no button to press", name());
        return;
    }
    engine::BindClick(button, this, &RewardButton_Qv::OnClick);
}

void RewardButton_Qv::OnClick() {
    // The ID is read at each click, so the owner may change it between clicks.
    if (ID.empty()) {
        engine::Debug::LogError("ID is Empty. Cant use this button.");
        return;
    }
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarningFormat("[RewardButton] no ad service; '{}' plays no video", ID);
        return;
    }
    ads->ShowRewardedVideo(ID, engine::WeakBind(this, [](RewardButton_Qv& self, bool success) {
                               if (success) self.OnGetSucess.Invoke();
                           }));
}

void RewardButton_Qv::SetInteractable(bool value) {
    if (button) button->interactable = value;
}

}  // namespace variant
