#include "game/GUI/SaveGameGUIYrm_Qv.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void SaveGameGUIYrm_Qv::SetUp() {
    ShowMrecGUI::SetUp();
    engine::Ref<SaveGameGUIYrm_Qv> self(this);
    if (acceptButton)
        acceptButton->onClick.AddListener([self] {
            if (self) self->OnClickReviveButton();
        });
    if (noThanksButton)
        noThanksButton->onClick.AddListener([self] {
            if (self) self->OnClickNoThanksButton();
        });
}

void SaveGameGUIYrm_Qv::Open() {
    ShowMrecGUI::Open();
    isOpen = true;
    answered = false;
    videoPlaying = false;
    progressTween.Kill();
    if (!progressImage) return;
    progressImage->SetFillAmount(1.f);
    engine::Ref<SaveGameGUIYrm_Qv> self(this);
    progressTween = engine::Tweens::FillAmount(*progressImage, 0.f, timeWait)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdate(true)
                        .OnComplete([self] {
                            if (self) self->OnClickNoThanksButton();
                        });
}

void SaveGameGUIYrm_Qv::Close() {
    if (!isOpen) return;
    isOpen = false;
    ShowMrecGUI::Close();
}

void SaveGameGUIYrm_Qv::OnClickReviveButton() {
    // One video at a time, and none once the offer is answered: a second tap must not pay twice.
    if (answered || videoPlaying) return;
    progressTween.Kill();
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[SaveGameGUI] no ad service; the offer stays open");
        return;
    }
    videoPlaying = true;
    engine::Ref<SaveGameGUIYrm_Qv> self(this);
    ads->ShowRewardedVideo(AdsPlacement(), [self](bool success) {
        if (!self) return;
        self->videoPlaying = false;
        if (self->answered) return;
        self->answered = success;
        self->TakeVideoAnswer(success);
        // A failed video leaves the offer open with its bar stopped: the player may try again or refuse.
        if (success) self->Close();
    });
}

void SaveGameGUIYrm_Qv::OnClickNoThanksButton() {
    // The bar's end and a tap, or two taps during the interstitial, refuse once; a tap while the offer's
    // video plays refuses nothing, or the reward the video pays for would be lost.
    if (answered || videoPlaying) return;
    answered = true;
    engine::Ref<SaveGameGUIYrm_Qv> self(this);
    const auto deny = [self] {
        if (!self) return;
        self->progressTween.Kill();
        self->Deny();
    };
    if (AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins()) {
        app->ShowInter("close_gift", deny);
    } else {
        deny();
    }
}

}  // namespace game
