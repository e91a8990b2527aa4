/*
 * Finds the menu card of the world to play first, and spends money on upgrades through the jump
 * and roller windows. BuyUpgrades drives the buying in small steps over repeated calls: a window
 * already showing is dealt with first, and only when neither shows may a HUD button open one. Both
 * window handlers share windowSeenAt and rowTapped, which BuyUpgrades clears once the window is
 * gone. A true result means the call was spent on a window, even if nothing was tapped.
 */
#include <memory>

#include "app/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/GUI/PlayGUI_Jv.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Roller/UpgradeItem.h"
#include "game/Speed/JumpItem_Qv.h"
#include "game/Speed/JumpUpGUI_Qv.h"
#include "game/Speed/SpeedUpGUI_Jv.h"

namespace app {
namespace {
constexpr double kReadWindowSeconds = 1.0;  // a person reads the rows before tapping one
constexpr double kTapAgainSeconds = 2.0;
constexpr double kUpgradeEverySeconds = 20.0;
constexpr double kUpgradeMargin = 2.0;  // open the window only with money for twice the next level

bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
bool Showing(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

// With no current world this is zero, so any row or level with a price above zero counts as too
// dear.
foundation::BigNumber Money() {
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    return world ? world->Money() : foundation::BigNumber(0.0);
}
}  // namespace

// The flag latches once firstWorld has been entered, so later visits to the menu are not steered
// back to it. Until then null can also mean that the menu or the matching card is not ready yet,
// and the caller can simply ask again.
engine::Button* AutoPlayer::FirstWorldCard() {
    if (firstWorld.empty() || firstWorldPlayed) return nullptr;
    const auto current = game::WorldLoaderBrk_Qv::CurrentWorld();
    if (current && current->ID == firstWorld) {
        firstWorldPlayed = true;  // from now on the menu's card is the world being played
        return nullptr;
    }
    auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    if (!Showing(menu) || !menu->listItem) return nullptr;
    for (const auto& card : menu->listItem->usingItems) {
        if (!card || !card->HasStarted() || !card->playButton || !Showing(card->playButton.get())) continue;
        if (card->HoldingData() && card->HoldingData()->ID == firstWorld) return card->playButton.get();
    }
    return nullptr;
}

// Can be called on every pass: a tap is held back until two seconds after lastTapAt, and a
// negative lastTapAt means there was none yet.
void AutoPlayer::TapOnce(const engine::Button& button) {
    const double now = engine::Time::unscaledTimeAsDouble();
    if (lastTapAt < 0.0 || now - lastTapAt >= kTapAgainSeconds) Tap(button);
}

bool AutoPlayer::BuyUpgrades() {
    if (BuyInJumpWindow() || BuyInRollerWindow()) return true;
    // windowSeenAt doubles as the mark that a window was open. The 20 second pause starts at
    // closing, so the OpenUpgradeWindow call below declines at once on this pass.
    if (windowSeenAt >= 0.0) {  // the window just closed
        windowSeenAt = -1.0;
        rowTapped = false;
        nextUpgradeAt = engine::Time::unscaledTimeAsDouble() + kUpgradeEverySeconds;
    }
    return OpenUpgradeWindow();
}

bool AutoPlayer::OpenUpgradeWindow() {
    // Opening does not move nextUpgradeAt, so a tap that brought up no window is tried again after
    // TapOnce's gap rather than after the long pause.
    if (engine::Time::unscaledTimeAsDouble() < nextUpgradeAt) return false;
    if (!game::GameplayManagerBrk_Qv::Initialized() || PopupShowing()) return false;
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player) return false;
    const foundation::BigNumber money = Money();
    engine::Button* open = nullptr;
    if (auto* jump = engine::FindObjectOfType<game::PlayGUI_Qv>();
        Showing(jump) && Showing(jump->speedNoti.get())) {
        const int from = player->UpdateValueJumpWq();
        // With the next level at 50, the window is opened from 100 upwards. The notice mark alone
        // is not enough.
        if (game::PlayGUI_Qv::GetTotalCost(from, from + 1) * kUpgradeMargin <= money)
            open = jump->speedUpButton.get();
    }
    if (auto* roller = engine::FindObjectOfType<game::PlayGUI_Jv>();
        Showing(roller) && Showing(roller->speedNoti.get())) {
        const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
        const int level = player->UpdateValueSpeedJv();
        // When both HUDs qualify, this later assignment wins and the roller window is opened.
        if (data && data->GetTotalCost(level, level + 1) * kUpgradeMargin <= money)
            open = roller->speedUpButton.get();
    }
    if (!open || !Showing(open)) return false;
    StopWalking();
    TapOnce(*open);
    return true;
}

// Both windows: read the rows, tap one, then the close button.
bool AutoPlayer::BuyInJumpWindow() {
    auto* window = engine::FindObjectOfType<game::JumpUpGUI_Qv>();
    if (!Showing(window)) return false;
    StopWalking();
    const double now = engine::Time::unscaledTimeAsDouble();
    if (windowSeenAt < 0.0) windowSeenAt = now;
    // Seen at 10.0, a row is tapped from 11.0. That step restarts the clock, so closing waits
    // until 12.0 at the earliest.
    if (now - windowSeenAt < kReadWindowSeconds) return true;
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!rowTapped && player) {
        const int from = player->UpdateValueJumpWq();
        const foundation::BigNumber money = Money();
        for (const auto& row : window->JumpItems) {
            if (!row || !Showing(row->Claim.get())) continue;
            // The price covers the whole step: at level 5 a row worth 10 is priced from 5 to 15.
            // The first row in list order that the money covers is taken, not the largest.
            if (row->GetTotalCost(from, from + row->JumpValue) > money) continue;
            Tap(*row->Claim);
            break;
        }
        // Set even when no row was affordable, otherwise the window would never be closed. It also
        // limits each opening to one purchase.
        rowTapped = true;
        windowSeenAt = now;
        return true;
    }
    if (!window->closeButtons.empty() && window->closeButtons.front()) TapOnce(*window->closeButtons.front());
    return true;
}

bool AutoPlayer::BuyInRollerWindow() {
    auto* window = engine::FindObjectOfType<game::SpeedUpGUI_Jv>();
    if (!Showing(window)) return false;
    StopWalking();
    const double now = engine::Time::unscaledTimeAsDouble();
    if (windowSeenAt < 0.0) windowSeenAt = now;
    if (now - windowSeenAt < kReadWindowSeconds) return true;
    if (!rowTapped) {
        // The row the tutorial hand points at, else the first one the money covers.
        engine::Button* choice = nullptr;
        for (const auto& row : window->items) {
            // There is no break, so the last row showing the hand wins, and its price is not
            // checked here.
            if (row && Showing(row->tutorial.get()) && row->Claim) choice = row->Claim.get();
        }
        for (const auto& row : window->items) {
            if (!choice && row && row->Claim && row->EnoughMoney()) choice = row->Claim.get();
        }
        if (choice && Showing(choice)) Tap(*choice);
        rowTapped = true;
        windowSeenAt = now;
        return true;
    }
    if (!window->closeButtons.empty() && window->closeButtons.front()) TapOnce(*window->closeButtons.front());
    return true;
}

}  // namespace app
