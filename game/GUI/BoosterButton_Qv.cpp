/*
 * Shows the shield stock and, when it is empty, lets a click earn one shield through a rewarded
 * video. The shared Wq state event, filtered by booster ID, plays the banner and refreshes the
 * label. A click while stock remains does nothing.
 */
#include "game/GUI/BoosterButton_Qv.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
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
    engine::BindClick(boosterBtn, this, &BoosterButton_Qv::GetBoosterClick);
}

// Redraws from the current stock rather than flipping a state: 2 reads "2" without the ad icon,
// while 0 reads "Shield" with it.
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
        graphicMoveQx->PlayAnimation(HjExtension::Animation::GraphicState::Visible,
                                     engine::WeakBind(this, [](BoosterButton_Qv& self) {
                                         if (self.boosterShow) self.boosterShow->SetActive(false);
                                     }));
    } else if (boosterShow) {
        // With no animation there is no callback to hide the banner, so it is hidden at once
        // instead of staying up.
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
    ads->ShowRewardedVideo("ui_get_" + booster->ID,
                           engine::WeakBind(this, [](BoosterButton_Qv& self, bool success) {
                               // The reward arrives after the click has returned, so booster is
                               // checked again.
                               if (!success || !self.booster) return;
                               self.booster->Get(1);
                               // This button doesn't listen for quantity changes, so the new stock
                               // has to be drawn by hand.
                               self.ToggleUse();
                           }));
}

}  // namespace game
