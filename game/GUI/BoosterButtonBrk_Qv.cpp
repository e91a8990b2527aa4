/*
 * Turns a click into a running booster, paid from stock or by a finished rewarded video, with both
 * ways meeting in Use. The click doesn't change the display itself: the booster manager's state
 * event shows or hides the running group and starts the countdown, and the quantity event
 * refreshes the stock label. Both events are shared by all boosters, so each handler first
 * compares IDs.
 */
#include "game/GUI/BoosterButtonBrk_Qv.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void BoosterButtonBrk_Qv::Start() {
    stateChanged = BoosterManagerBrk_Qv::OnUpdateBoosterState.Subscribe(
        [this](BoosterBrk_Qv& changed, bool running) { OnUpdateState(changed, running); });
    quantityChanged = BoosterBrk_Qv::OnUpdateQuantity.Subscribe(
        [this](const std::string& id, int quantity) { OnUpdateQuantity(id, quantity); });
    ToggleUse(false);
    UpdateCount();
    engine::BindClick(rewardButton, this, &BoosterButtonBrk_Qv::OnClickUse);
}

void BoosterButtonBrk_Qv::ToggleUse(bool isUse) {
    if (useGroup) useGroup->SetActive(isUse);
}

// Shows either the count or the ad icon, never both: a stock of 3 reads "x3", and a stock of 0
// hides the text and offers the video.
void BoosterButtonBrk_Qv::UpdateCount() {
    if (!booster) return;
    const int stock = booster->Quantity();
    const bool inStock = stock > 0;
    if (countText) {
        countText->gameObject().SetActive(inStock);
        if (inStock) countText->text = fmt::format("x{}", stock);
    }
    if (ads) ads->gameObject().SetActive(!inStock);
}

// Stock goes first, and the video is offered only at zero. The video's reward starts the booster
// directly without passing through the stock.
void BoosterButtonBrk_Qv::OnClickUse() {
    if (!booster) return;
    if (booster->Quantity() > 0) {
        booster->Consume();
        Use();
        return;
    }
    publisher::AdManager* adService = publisher::AdManager::Ins();
    if (!adService) {
        engine::Debug::LogWarning("[BoosterButton] no ad service; the booster is not used");
        return;
    }
    adService->ShowRewardedVideo("click_booster_" + booster->ID,
                                 engine::WeakBind(this, [](BoosterButtonBrk_Qv& self, bool success) {
                                     if (success) self.Use();
                                 }));
}

void BoosterButtonBrk_Qv::Use() {
    BoosterManagerBrk_Qv* manager = BoosterManagerBrk_Qv::Ins();
    if (!manager) {
        engine::Debug::LogWarning(
            "[BoosterButton] no booster manager in this world; the booster is not used");
        return;
    }
    manager->UseBooster(booster, "button");
}

// The running group is hidden by the event that carries running as false, not by the countdown
// reaching its end, which gets no callback here.
void BoosterButtonBrk_Qv::OnUpdateState(BoosterBrk_Qv& changed, bool running) {
    if (!booster || !changed.HasSameID(*booster)) return;
    ToggleUse(running);
    if (running && countDown) countDown->CountDown(BoostDuration(changed), nullptr);
}

void BoosterButtonBrk_Qv::OnUpdateQuantity(const std::string& boosterID, int /*quantity*/) {
    if (booster && booster->HasSameID(boosterID)) UpdateCount();
}

}  // namespace game
