/*
 * Claims the daily reward and then buys one skin, a step per call. A screen already showing is
 * dealt with first: a tap on what it offers, later one on its close button; otherwise the HUD
 * button that opens it is tapped. dailyDone and skinDone end the two errands, and the second waits
 * for the first. Both share one tap clock and one count of HUD taps. True means the shops hold the
 * turn, even while no tap is due.
 */
#include "app/AutoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "game/DailyReward/DailyRewardGUI_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/SkinGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"

namespace app {
namespace {
constexpr double kDailyAfter = 62.0;  // a minute of play before the daily reward is looked at
constexpr double kSkinAfter = 72.0;   // ... and before the skin shop
constexpr double kShopsTapGap = 1.5;  // a person reads a screen before tapping again
constexpr int kMaxSkinTaps = 8;       // videos that fail to show stop the purchase here
constexpr int kMaxHudTaps = 3;        // a HUD button that opens nothing is given up

bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// The first close button on show, in list order, or null when none is; the callers then make no
// tap.
engine::Button* CloseButton(const HjExtension::GUI::BasePopupGUI& screen) {
    for (const auto& button : screen.closeButtons) {
        if (Shown(button.get())) return button.get();
    }
    return nullptr;
}
}  // namespace

bool AutoPlayer::ShopsTapDue() const {
    // A negative shopsTapAt stands for no tap yet, so the first is due at once. After a tap at
    // 70.0 the next is due from 71.5.
    return shopsTapAt < 0.0 || engine::Time::unscaledTimeAsDouble() - shopsTapAt >= kShopsTapGap;
}

void AutoPlayer::ShopsTap(const engine::Button& button) {
    Tap(button);
    shopsTapAt = engine::Time::unscaledTimeAsDouble();
}

// Only from the lava HUD, with nothing else open over it.
bool AutoPlayer::ShopsMayOpen() const {
    const auto* hud = engine::FindObjectOfType<game::PlayGUIBrk_Qv>();
    return Shown(hud) && game::GameplayManagerBrk_Qv::Initialized() && !PopupShowing();
}

bool AutoPlayer::PlayShops() {
    if (engine::AdMediation::Get().IsShowingFullscreenAd()) {
        // A video bought from the shop: wait it out with the shop's input, and read the shop a while
        // after it, as its reward arrives.
        if (!Shown(engine::FindObjectOfType<game::SkinGUIBrk_Qv>())) return false;
        shopsTapAt = engine::Time::unscaledTimeAsDouble();
        return true;
    }
    // BuySkin runs only when ClaimDaily returns false, so one call makes at most one tap.
    return ClaimDaily() || BuySkin();
}

bool AutoPlayer::ClaimDaily() {
    auto* window = engine::FindObjectOfType<game::DailyRewardGUI_Qv>();
    if (Shown(window)) {
        shopsHudTaps = 0;
        StopWalking();
        if (!ShopsTapDue()) return true;
        game::DailyItem_Qv* claimable = nullptr;
        if (window->items) {
            for (const auto& cell : window->items->usingItems) {
                if (cell && cell->canClaim && Shown(cell.get())) {
                    claimable = cell.get();
                    break;
                }
            }
        }
        // The last day's cell is held apart from the list, so it is tried only when the list has
        // nothing to claim.
        if (!claimable && window->lastDayItem && window->lastDayItem->canClaim &&
            Shown(window->lastDayItem.get()))
            claimable = window->lastDayItem.get();
        auto* cellButton = claimable ? claimable->GetComponent<engine::Button>() : nullptr;
        if (cellButton && !dailyDone) {
            ShopsTap(*cellButton);
            dailyDone = true;
            return true;
        }
        // Reached once the claim has been tapped, or when no cell can be: what is left is to close
        // the window.
        dailyDone = true;
        if (engine::Button* close = CloseButton(*window)) ShopsTap(*close);
        return true;
    }
    if (dailyDone || engine::Time::unscaledTimeAsDouble() < kDailyAfter || !ShopsMayOpen()) return false;
    // ShopsMayOpen has just found a HUD on show, so hud is used without a null check.
    const auto* hud = engine::FindObjectOfType<game::PlayGUIBrk_Qv>();
    engine::Transform* daily = hud->transform().Find("DailyButton");
    auto* button = daily ? daily->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!Shown(button)) {
        // BuySkin waits for dailyDone, so a missing button has to set it too, or the skin's turn
        // would not come.
        dailyDone = true;
        return false;
    }
    if (shopsHudTaps >= kMaxHudTaps) {
        dailyDone = true;
        return false;
    }
    StopWalking();
    if (ShopsTapDue()) {
        ShopsTap(*button);
        ++shopsHudTaps;
    }
    return true;
}

bool AutoPlayer::BuySkin() {
    auto* shop = engine::FindObjectOfType<game::SkinGUIBrk_Qv>();
    if (Shown(shop)) {
        shopsHudTaps = 0;
        StopWalking();
        if (!ShopsTapDue()) return true;
        // One skin: the first locked row, tapped (a video each) until it is owned.
        game::SkinItemBrk_Qv* target = nullptr;
        if (shop->list) {
            for (const auto& row : shop->list->usingItems) {
                const auto& skin = row ? row->HoldingData() : nullptr;
                if (!skin || !row->mainButton) continue;
                // The ID is picked once, at the first locked row, and kept between calls, so later
                // videos go toward the same skin.
                if (skinTarget.empty() && !skin->IsOwned()) skinTarget = skin->ID;
                if (skin->ID == skinTarget) target = row.get();
            }
        }
        // False once the skin is owned, no row matches or eight taps are spent; the errand then
        // ends and the shop is closed.
        if (!skinDone && target && !target->HoldingData()->IsOwned() && skinTaps < kMaxSkinTaps) {
            ShopsTap(*target->mainButton);
            ++skinTaps;
            return true;
        }
        skinDone = true;
        if (engine::Button* close = CloseButton(*shop)) ShopsTap(*close);
        return true;
    }
    if (skinDone || !dailyDone || engine::Time::unscaledTimeAsDouble() < kSkinAfter || !ShopsMayOpen())
        return false;
    const auto* hud = engine::FindObjectOfType<game::PlayGUIBrk_Qv>();
    if (!Shown(hud->shopButton.get())) {
        skinDone = true;
        return false;
    }
    if (shopsHudTaps >= kMaxHudTaps) {
        skinDone = true;
        return false;
    }
    StopWalking();
    if (ShopsTapDue()) {
        ShopsTap(*hud->shopButton);
        ++shopsHudTaps;
    }
    return true;
}

}  // namespace app
