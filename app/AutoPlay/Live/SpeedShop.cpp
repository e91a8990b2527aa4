/*
 * Visits the speed window when money is plentiful and buys at most one row a visit. Act deals with
 * an open window first and looks at the HUD only when none shows. The bought flag links the two
 * halves: opening clears it, a purchase sets it, and the next pass then closes the window.
 */
#include "app/AutoPlay/Live/SpeedShop.h"

#include "app/AutoPlay/Live/LavaWatch.h"
#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Speed/SpeedUpGUI_Qv.h"

namespace app::live {
namespace {
constexpr double kTapSeconds = 1.0;     // between taps in the window
constexpr double kVisitSeconds = 20.0;  // between visits to the window
constexpr double kMargin = 3.0;         // a row is bought only with this much money per its price
}  // namespace

bool SpeedShop::Act(Pilot& pilot) {
    if (BuyInWindow(pilot)) return true;
    // The HUD's mark over the speed button says the next level is affordable.
    auto* hud = FindScreen<game::PlayGUIBrk_Qv>(pilot.sight());
    // No visit starts with lava near, a popup up or something carried. The lava check and the
    // visit gap come after the HUD pointers have been tested.
    if (!Showing(hud) || !hud->speedNoti || !hud->speedNoti->activeInHierarchy() || !hud->speedUpButton ||
        !game::GameplayManagerBrk_Qv::Initialized() || PopupShowing(pilot.sight()) ||
        lava->Danger(pilot.sight()) || game::PlayerBrk_Qv::Carrying() || !Due(openedAt, kVisitSeconds))
        return false;
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!world || !player) return false;
    const int from = player->UpdateValueSpeed();
    // With the next level at 100, the window is opened only from 300 upwards.
    if (world->Money() < game::PlayGUIBrk_Qv::GetTotalCost(from, from + 1) * kMargin) return false;
    pilot.Stop();
    pilot.Tap(*hud->speedUpButton);
    // The gap runs from the opening tap, not from the closing of the window.
    openedAt = Pilot::Now();
    bought = false;
    return true;
}

bool SpeedShop::BuyInWindow(Pilot& pilot) {
    auto* window = FindScreen<game::SpeedUpGUI_Qv>(pilot.sight());
    if (!Showing(window)) return false;
    pilot.Stop();
    // True without a tap keeps Act from going on to the HUD while the window is up.
    if (!pilot.TapDue(kTapSeconds)) return true;
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    game::SpeedItem_Qv* best = nullptr;
    if (!bought && world && player) {
        const int from = player->UpdateValueSpeed();
        for (const auto& row : window->SpeedItems) {
            if (!row || !Showing(row->Claim.get())) continue;
            // The price covers all the row's levels from the current one: at level 10, a row of 5
            // is priced from 10 to 15. If that comes to 200, it takes 600 to buy.
            const auto price = row->GetTotalCost(from, from + row->SpeedValue);
            if (world->Money() < price * kMargin) continue;
            // The largest step wins, and among equal steps the earlier row stays.
            if (!best || best->SpeedValue < row->SpeedValue) best = row.get();
        }
    }
    if (best) {
        pilot.Tap(*best->Claim);
        bought = true;
        return true;
    }
    // Reached after a purchase, when no row is covered well enough, or when the world or player is
    // missing, so a visit never waits for money.
    for (const auto& close : window->closeButtons) {
        if (Showing(close.get())) {
            pilot.Tap(*close);
            break;
        }
    }
    return true;
}

}  // namespace app::live
