/*
 * Wires the two ways out of the death screen. Replay closes it at once and asks the gameplay
 * manager to start over, while skip keeps it open until the video's callback reports success.
 */
#include "variant/Scripts/GUI/RipGUI_Qv.h"

#include "engine/core/Debug.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace variant {

void RipGUI_Qv::SetUp() {
    BasePauseGUI::SetUp();
    engine::Ref<RipGUI_Qv> self(this);
    if (replayButton)
        replayButton->onClick.AddListener([self] {
            if (self) self->Replay();
        });
    if (skipButton)
        skipButton->onClick.AddListener([self] {
            if (self) self->Skip();
        });
}

void RipGUI_Qv::Replay() {
    // Closes first, so the screen goes away even when there is no gameplay manager.
    Close();
    if (GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins()) gameplay->Replay();
}

void RipGUI_Qv::Skip() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[RipGUI] no ad service; the death screen stays");
        return;
    }
    engine::Ref<RipGUI_Qv> self(this);
    ads->ShowRewardedVideo("skip", [self](bool success) {
        // The screen can be gone when the video ends, so the reference is tested before closing.
        if (success && self) self->Close();
    });
}

}  // namespace variant
