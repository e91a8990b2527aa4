/*
 * Runs one errand: open the pet window from the HUD, buy affordable pets, equip the best if none
 * is in use, and close the window. PlayPets takes at most one of these steps per call and picks it
 * from what is on screen. petsDone ends the errand for good, while petTaps limits how long it may
 * take. AffordablePet decides both whether opening is worthwhile and which row to buy.
 */
#include <memory>

#include "app/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/PetGUI_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace app {

namespace {
constexpr double kReadPetsSeconds = 1.0;  // a person reads the window before tapping
constexpr double kPetsAfter = 60.0;       // the first minute goes to the field and the house
constexpr double kPetTapGap = 0.5;
constexpr int kPetTapBudget = 8;  // taps the whole errand may take before it is given up

bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// The cheapest pet the world's money buys: unlocked, not owned, sold for money.
std::shared_ptr<game::PetDataVzd_Qv> AffordablePet() {
    const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    if (!data || !data->Pets || !world) return nullptr;
    std::shared_ptr<game::PetDataVzd_Qv> best;
    for (const auto& pet : data->Pets->Datas) {
        if (!pet || pet->MustWatchAds || pet->IsOwned() || !pet->IsUnlocked()) continue;
        if (world->Money() < pet->Price) continue;
        // The strict comparison keeps the earlier pet in the list when two cost the same.
        if (!best || pet->Price < best->Price) best = pet;
    }
    return best;
}
}  // namespace

engine::Button* AutoPlayer::HudPetButton() const {
    const auto* hud = engine::FindObjectOfType<game::PlayGUIBrk_Qv>();
    if (!Shown(hud)) return nullptr;
    // The button is looked up by its object name, so renaming that object in the HUD makes this
    // return null and the errand never starts.
    engine::Transform* button = hud->transform().Find("PetButton");
    return button ? button->gameObject().GetComponent<engine::Button>() : nullptr;
}

bool AutoPlayer::PlayPets() {
    auto* window = engine::FindObjectOfType<game::PetGUI_Qv>();
    const bool windowShown = Shown(window) && window->pets;
    // A finished errand still goes on while the window shows, because the window has yet to be
    // closed.
    if (petsDone && !windowShown) return false;
    const double now = engine::Time::unscaledTimeAsDouble();
    // Between taps an open window still claims the call, while with no window the other play may
    // go on.
    if (lastTapAt >= 0.0 && now - lastTapAt < kPetTapGap) return windowShown;
    if (windowShown) {
        StopWalking();
        if (petWindowSeenAt < 0.0) petWindowSeenAt = now;
        if (now - petWindowSeenAt < kReadPetsSeconds) return true;
        // The window pauses the game: once the errand is over or has taken too long, only close it.
        if (petsDone || ++petTaps > kPetTapBudget) {
            // The opening tap counts too: after one opening, seven passes may act in the window
            // and the next one, bringing the count to 9, gives up and closes it.
            petsDone = true;
            if (!window->closeButtons.empty() && window->closeButtons.front())
                Tap(*window->closeButtons.front());
            return true;
        }
        const auto pet = AffordablePet();
        for (const auto& row : window->pets->usingItems) {
            // The pet is chosen anew on each pass, so several can be bought in turn. Rows are
            // matched by the very same data object, not by price or name.
            if (!row || !pet || row->HoldingData() != pet || !Shown(row->buyButton.get())) continue;
            Tap(*row->buyButton);
            return true;
        }
        const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
        if (data && data->Pets && data->Pets->UsingCount() == 0 && Shown(window->equipBestButton.get())) {
            Tap(*window->equipBestButton);
            return true;
        }
        // Nothing is left to buy or equip. Setting this before the close tap means that, if the
        // window stays up, later passes only try to close it.
        petsDone = true;
        if (!window->closeButtons.empty() && window->closeButtons.front()) Tap(*window->closeButtons.front());
        return true;
    }
    petWindowSeenAt = -1.0;
    // This compares the clock itself, not the time since a world was entered.
    if (now < kPetsAfter) return false;
    if (!game::GameplayManagerBrk_Qv::Initialized() || PopupShowing()) return false;
    // Without a pet to buy the window stays shut, so equipping only happens on a visit that began
    // with an affordable pet.
    if (!AffordablePet()) return false;
    engine::Button* open = HudPetButton();
    if (!Shown(open)) return false;
    StopWalking();
    ++petTaps;
    Tap(*open);
    return true;
}

}  // namespace app
