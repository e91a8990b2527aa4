/*
 * Runs the pet errand as a series of small steps, at most one tap a call. With the window closed,
 * Act checks that a visit is worthwhile and taps the HUD button. With it open, each pass buys,
 * equips or closes, judging afresh from the game's data. The done flag ends the errand, but a
 * window still showing is closed even then.
 */
#include "app/AutoPlay/Live/PetShop.h"

#include <memory>

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/PetGUI_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace app::live {
namespace {
constexpr double kReadSeconds = 1.0;  // a person reads the window before tapping
constexpr double kAfter = 60.0;       // the first minute goes to the field and the house
constexpr double kTapGap = 0.5;
constexpr int kTapBudget = 8;  // taps the whole errand may take before it is given up

// The cheapest pet the world's money buys: unlocked, not owned, sold for money.
std::shared_ptr<game::PetDataVzd_Qv> AffordablePet() {
    const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    if (!data || !data->Pets || !world) return nullptr;
    std::shared_ptr<game::PetDataVzd_Qv> best;
    for (const auto& pet : data->Pets->Datas) {
        if (!pet || pet->MustWatchAds || pet->IsOwned() || !pet->IsUnlocked()) continue;
        if (world->Money() < pet->Price) continue;
        // The strict comparison keeps the earlier pet when two cost the same.
        if (!best || pet->Price < best->Price) best = pet;
    }
    return best;
}

engine::Button* HudPetButton(Sight& sight) {
    const auto* hud = FindScreen<game::PlayGUIBrk_Qv>(sight);
    if (!Showing(hud)) return nullptr;
    engine::Transform* button = hud->transform().Find("PetButton");
    return button ? button->gameObject().GetComponent<engine::Button>() : nullptr;
}

void Close(Pilot& pilot, const game::PetGUI_Qv& window) {
    if (!window.closeButtons.empty() && window.closeButtons.front()) pilot.Tap(*window.closeButtons.front());
}
}  // namespace

bool PetShop::Act(Pilot& pilot) {
    auto* window = FindScreen<game::PetGUI_Qv>(pilot.sight());
    const bool windowShown = Showing(window) && window->pets;
    if (done && !windowShown) return false;
    // Between taps an open window still holds the turn, while a closed one leaves it to the other
    // behaviours.
    if (!pilot.TapDue(kTapGap)) return windowShown;
    const double now = Pilot::Now();
    if (windowShown) {
        pilot.Stop();
        if (windowSeenAt < 0.0) windowSeenAt = now;
        if (now - windowSeenAt < kReadSeconds) return true;
        // The opening tap counts too. After one such tap, seven passes in the window bring the
        // count to 8, and the next makes it 9 and closes. Once done is set, later passes skip the
        // count and only tap close.
        if (done || ++taps > kTapBudget) {
            done = true;
            Close(pilot, *window);
            return true;
        }
        const auto pet = AffordablePet();
        for (const auto& row : window->pets->usingItems) {
            // Rows are matched by the identity of the pet's data object. With no affordable pet,
            // no row matches and the pass moves on to equipping.
            if (!row || !pet || row->HoldingData() != pet || !Showing(row->buyButton.get())) continue;
            pilot.Tap(*row->buyButton);
            return true;
        }
        const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
        // Reached only when no row was bought in this pass. The errand isn't done yet, so the next
        // pass checks again whether a pet is in use.
        if (data && data->Pets && data->Pets->UsingCount() == 0 && Showing(window->equipBestButton.get())) {
            pilot.Tap(*window->equipBestButton);
            return true;
        }
        done = true;
        Close(pilot, *window);
        return true;
    }
    // Clearing the time gives the next opening its own full reading pause.
    windowSeenAt = -1.0;
    if (now < kAfter) return false;
    if (!game::GameplayManagerBrk_Qv::Initialized() || PopupShowing(pilot.sight())) return false;
    if (!AffordablePet()) return false;
    engine::Button* open = HudPetButton(pilot.sight());
    if (!Showing(open)) return false;
    pilot.Stop();
    ++taps;
    pilot.Tap(*open);
    return true;
}

}  // namespace app::live
