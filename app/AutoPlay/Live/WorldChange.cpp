/*
 * Runs a single errand in two stages, each recognised from what the screen shows: with the mode
 * menu closed it taps the HUD's mode button, and with the menu open it picks a card. Once
 * `changed` is set, every later call returns at once.
 */
#include "app/AutoPlay/Live/WorldChange.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/PlayGUI_Jv.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace app::live {
namespace {
constexpr double kReadMenuSeconds = 1.0;  // a person looks at the menu before tapping
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
}  // namespace

// Whichever of the three worlds' HUDs shows.
engine::Button* WorldChange::HudModeButton(Sight& sight) {
    engine::Button* buttons[] = {nullptr, nullptr, nullptr};
    if (auto* lava = FindScreen<game::PlayGUIBrk_Qv>(sight)) buttons[0] = lava->modeButton.get();
    if (auto* jump = FindScreen<game::PlayGUI_Qv>(sight)) buttons[1] = jump->modeButton.get();
    if (auto* roller = FindScreen<game::PlayGUI_Jv>(sight)) buttons[2] = roller->modeButton.get();
    for (engine::Button* button : buttons) {
        if (Showing(button)) return button;
    }
    return nullptr;
}

// `after` is compared with the unscaled clock itself, not with the time since this object was
// made.
bool WorldChange::Act(Pilot& pilot) {
    const double now = Pilot::Now();
    if (changed || now < after) return false;
    auto* menu = FindScreen<game::ModeGUI_Qv>(pilot.sight());
    if (Showing(menu) && menu->listItem) {
        if (menuSeenAt < 0.0) menuSeenAt = now;
        // Called on each frame of the errand, so the stop count keeps rising and walks that
        // compare it drop their old leg.
        pilot.Stop();
        if (now - menuSeenAt < kReadMenuSeconds) return true;
        const auto current = game::WorldLoaderBrk_Qv::CurrentWorld();
        for (const auto& card : menu->listItem->usingItems) {
            if (!card || !card->HasStarted() || !card->playButton || !Showing(card->playButton.get()))
                continue;
            // The first playable card in list order that is not the current world wins; when no
            // current world is known, the first card with data will do.
            if (!card->HoldingData() || (current && card->HoldingData()->HasSameID(*current))) continue;
            pilot.Tap(*card->playButton);
            changed = true;
            return true;
        }
        // No card qualified, which also ends the errand for good, so the menu is not opened again.
        changed = true;
        return false;
    }
    // Forgets the menu's opening time, so a menu opened later gets its full reading pause.
    menuSeenAt = -1.0;
    if (!game::GameplayManagerBrk_Qv::Initialized() || PopupShowing(pilot.sight())) return false;
    engine::Button* mode = HudModeButton(pilot.sight());
    if (!mode) return false;
    pilot.Stop();
    if (pilot.TapDue(kTapAgainSeconds)) pilot.Tap(*mode);
    return true;
}

}  // namespace app::live
