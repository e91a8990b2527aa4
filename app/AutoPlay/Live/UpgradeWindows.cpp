/*
 * Buys levels in the jump and roller worlds' upgrade windows, trying one row a visit. Act lets
 * each window's method run first, then notices a window that has just closed, and only then
 * considers opening one from the HUD. Both windows share the time seen and the row flag, so they
 * follow the same steps: read, tap a row, read again, close. The next visit is timed from the
 * closing.
 */
#include "app/AutoPlay/Live/UpgradeWindows.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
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

namespace app::live {
namespace {
constexpr double kReadWindowSeconds = 1.0;  // a person reads the rows before tapping one
constexpr double kTapAgainSeconds = 2.0;
constexpr double kVisitEverySeconds = 20.0;
constexpr double kMargin = 2.0;  // open the window only with money for twice the next level

foundation::BigNumber Money() {
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    // Without a world the money reads as zero, so any price above zero counts as out of reach.
    return world ? world->Money() : foundation::BigNumber(0.0);
}
}  // namespace

void UpgradeWindows::TapOnce(Pilot& pilot, const engine::Button& button) {
    if (pilot.TapDue(kTapAgainSeconds)) pilot.Tap(button);
}

bool UpgradeWindows::Act(Pilot& pilot) {
    if (BuyInJumpWindow(pilot) || BuyInRollerWindow(pilot)) return true;
    // Neither window shows here, so a time still set means one was open until now. Closing at 40.0
    // puts the next visit at 60.0 or later. Without this reset the next window would get no
    // reading pause and no row.
    if (windowSeenAt >= 0.0) {  // the window just closed
        windowSeenAt = -1.0;
        rowTapped = false;
        nextVisitAt = Pilot::Now() + kVisitEverySeconds;
    }
    return Open(pilot);
}

bool UpgradeWindows::Open(Pilot& pilot) {
    // Only a closed window moves this time. An opening tap that brings up nothing is therefore
    // repeated at the tap gap rather than after the long wait.
    if (Pilot::Now() < nextVisitAt) return false;
    if (!game::GameplayManagerBrk_Qv::Initialized() || PopupShowing(pilot.sight())) return false;
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player) return false;
    const foundation::BigNumber money = Money();
    engine::Button* open = nullptr;
    if (auto* jump = FindScreen<game::PlayGUI_Qv>(pilot.sight());
        Showing(jump) && Showing(jump->speedNoti.get())) {
        const int from = player->UpdateValueJumpWq();
        // If the next level costs 50, the window is opened from 100 on. Inside, a row needs only
        // its own price.
        if (game::PlayGUI_Qv::GetTotalCost(from, from + 1) * kMargin <= money)
            open = jump->speedUpButton.get();
    }
    // Checked second, so if both HUDs qualified, the roller's button would replace the jump one.
    if (auto* roller = FindScreen<game::PlayGUI_Jv>(pilot.sight());
        Showing(roller) && Showing(roller->speedNoti.get())) {
        const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
        const int level = player->UpdateValueSpeedJv();
        if (data && data->GetTotalCost(level, level + 1) * kMargin <= money)
            open = roller->speedUpButton.get();
    }
    if (!open || !Showing(open)) return false;
    pilot.Stop();
    TapOnce(pilot, *open);
    return true;
}

// Both windows: read the rows, tap one, then the close button.
bool UpgradeWindows::BuyInJumpWindow(Pilot& pilot) {
    auto* window = FindScreen<game::JumpUpGUI_Qv>(pilot.sight());
    if (!Showing(window)) return false;
    pilot.Stop();
    const double now = Pilot::Now();
    if (windowSeenAt < 0.0) windowSeenAt = now;
    if (now - windowSeenAt < kReadWindowSeconds) return true;
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    // With no player there is no level to price from, so the pass goes straight to closing.
    if (!rowTapped && player) {
        const int from = player->UpdateValueJumpWq();
        const foundation::BigNumber money = Money();
        for (const auto& row : window->JumpItems) {
            if (!row || !Showing(row->Claim.get())) continue;
            // The first row in list order that the money covers is taken, whatever its size.
            if (row->GetTotalCost(from, from + row->JumpValue) > money) continue;
            pilot.Tap(*row->Claim);
            break;
        }
        // Set even when no row was affordable, so a visit makes one attempt and then closes.
        // Restarting the time leaves a second to see the result: seen at 30.0, row tried at 31.0,
        // close at 32.0 at the earliest.
        rowTapped = true;
        windowSeenAt = now;
        return true;
    }
    if (!window->closeButtons.empty() && window->closeButtons.front())
        TapOnce(pilot, *window->closeButtons.front());
    return true;
}

bool UpgradeWindows::BuyInRollerWindow(Pilot& pilot) {
    auto* window = FindScreen<game::SpeedUpGUI_Jv>(pilot.sight());
    if (!Showing(window)) return false;
    pilot.Stop();
    const double now = Pilot::Now();
    if (windowSeenAt < 0.0) windowSeenAt = now;
    if (now - windowSeenAt < kReadWindowSeconds) return true;
    if (!rowTapped) {
        // The row the tutorial hand points at, else the first one the money covers.
        engine::Button* choice = nullptr;
        for (const auto& row : window->items) {
            // The hand's row is chosen without asking about money. There is no break, so the last
            // such row counts if several show a hand.
            if (row && Showing(row->tutorial.get()) && row->Claim) choice = row->Claim.get();
        }
        for (const auto& row : window->items) {
            // The test on choice keeps the hand's row and stops at the first affordable one
            // otherwise.
            if (!choice && row && row->Claim && row->EnoughMoney()) choice = row->Claim.get();
        }
        if (choice && Showing(choice)) pilot.Tap(*choice);
        // The attempt is used up even if the chosen button wasn't showing, which lets the next
        // pass close the window.
        rowTapped = true;
        windowSeenAt = now;
        return true;
    }
    if (!window->closeButtons.empty() && window->closeButtons.front())
        TapOnce(pilot, *window->closeButtons.front());
    return true;
}

}  // namespace app::live
