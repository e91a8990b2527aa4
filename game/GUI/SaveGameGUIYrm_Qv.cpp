#include "game/GUI/SaveGameGUIYrm_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void SaveGameGUIYrm_Qv::SetUp() {
    ShowMrecGUI::SetUp();
    engine::BindClick(acceptButton, this, &SaveGameGUIYrm_Qv::OnClickReviveButton);
    engine::BindClick(noThanksButton, this, &SaveGameGUIYrm_Qv::OnClickNoThanksButton);
}

void SaveGameGUIYrm_Qv::Open() {
    ShowMrecGUI::Open();
    isOpen = true;
    answered = false;
    videoPlaying = false;
    progressTween.Kill();
    if (!progressImage) return;
    progressImage->SetFillAmount(1.f);
    progressTween = engine::Tweens::FillAmount(*progressImage, 0.f, timeWait)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdate(true)
                        .OnComplete(engine::WeakBind(this, &SaveGameGUIYrm_Qv::OnClickNoThanksButton));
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
    ads->ShowRewardedVideo(AdsPlacement(), engine::WeakBind(this, [](SaveGameGUIYrm_Qv& self, bool success) {
                               self.videoPlaying = false;
                               if (self.answered) return;
                               self.answered = success;
                               self.TakeVideoAnswer(success);
                               // A failed video leaves the offer open with its bar stopped: the player may
                               // try again or refuse.
                               if (success) self.Close();
                           }));
}

void SaveGameGUIYrm_Qv::OnClickNoThanksButton() {
    // The bar's end and a tap, or two taps during the interstitial, refuse once; a tap while the offer's
    // video plays refuses nothing, or the reward the video pays for would be lost.
    if (answered || videoPlaying) return;
    answered = true;
    const auto deny = engine::WeakBind(this, [](SaveGameGUIYrm_Qv& self) {
        self.progressTween.Kill();
        self.Deny();
    });
    if (AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins()) {
        app->ShowInter("close_gift", deny);
    } else {
        deny();
    }
}

}  // namespace game
