#include "variant/Scripts/GUI/RewardButton_Qv.h"

#include "engine/core/Debug.h"
#include "publisher/Ads/AdManager.h"

namespace variant {

void RewardButton_Qv::Awake() {
    button = GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogErrorFormat("[RewardButton] '{}' has no button to press", name());
        return;
    }
    engine::Ref<RewardButton_Qv> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

void RewardButton_Qv::OnClick() {
    if (ID.empty()) {
        engine::Debug::LogError("ID is Empty. Cant use this button.");
        return;
    }
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarningFormat("[RewardButton] no ad service; '{}' plays no video", ID);
        return;
    }
    engine::Ref<RewardButton_Qv> self(this);
    ads->ShowRewardedVideo(ID, [self](bool success) {
        if (success && self) self->OnGetSucess.Invoke();
    });
}

void RewardButton_Qv::SetInteractable(bool value) {
    if (button) button->interactable = value;
}

}  // namespace variant
