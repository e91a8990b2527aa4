#include "game/GUI/BoosterButton_Qv.h"

#include <string>

#include "engine/core/Debug.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void BoosterButton_Qv::Start() {
    if (booster) {
        for (const auto& image : avatar) {
            if (image) image->sprite = booster->Avatar;
        }
    }
    ToggleUse();
    shieldHit = BoosterManagerBrk_Qv::OnUpdateBoosterStateWq.Subscribe(
        [this](BoosterBrk_Qv& changed) { OnUpdateState(changed); });
    engine::Ref<BoosterButton_Qv> self(this);
    if (boosterBtn)
        boosterBtn->onClick.AddListener([self] {
            if (self) self->GetBoosterClick();
        });
}

void BoosterButton_Qv::ToggleUse() {
    if (!booster) return;
    const int stock = booster->Quantity();
    if (text) text->text = stock <= 0 ? "Shield" : std::to_string(stock);
    if (adsImg) adsImg->SetActive(stock <= 0);
}

void BoosterButton_Qv::OnUpdateState(BoosterBrk_Qv& changed) {
    if (!booster || !changed.HasSameID(*booster)) return;
    if (boosterShow) boosterShow->SetActive(true);
    if (graphicMoveQx) {
        engine::Ref<BoosterButton_Qv> self(this);
        graphicMoveQx->PlayAnimation(HjExtension::Animation::GraphicState::Visible, [self] {
            if (self && self->boosterShow) self->boosterShow->SetActive(false);
        });
    } else if (boosterShow) {
        boosterShow->SetActive(false);
    }
    ToggleUse();
}

void BoosterButton_Qv::GetBoosterClick() {
    if (!booster || booster->Quantity() > 0) return;
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[BoosterButton] no ad service; no shield is sold");
        return;
    }
    engine::Ref<BoosterButton_Qv> self(this);
    ads->ShowRewardedVideo("ui_get_" + booster->ID, [self](bool success) {
        if (!success || !self || !self->booster) return;
        self->booster->Get(1);
        self->ToggleUse();
    });
}

}  // namespace game
