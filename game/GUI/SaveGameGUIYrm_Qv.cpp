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
    progressTween.Kill();
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[SaveGameGUI] no ad service; the offer stays open");
        return;
    }
    engine::Ref<SaveGameGUIYrm_Qv> self(this);
    ads->ShowRewardedVideo(AdsPlacement(), [self](bool success) {
        if (!success || !self) return;
        self->Accept();
        self->Close();
    });
}

void SaveGameGUIYrm_Qv::OnClickNoThanksButton() {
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
