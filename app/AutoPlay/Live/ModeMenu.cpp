/*
 * Picks a card on the mode menu and taps its play button after a reading pause. Act asks
 * PlayButton for the button each time, and PlayButton lets FirstWorldCard answer first. The time
 * the menu was first seen is kept between calls and cleared when the menu goes.
 */
#include "app/AutoPlay/Live/ModeMenu.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace app::live {
namespace {
constexpr double kReadMenuSeconds = 1.0;  // a person looks at the menu before tapping
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
}  // namespace

bool ModeMenu::Act(Pilot& pilot) {
    engine::Button* play = PlayButton(FindScreen<game::ModeGUI_Qv>(pilot.sight()));
    if (!play) return false;
    pilot.Halt();
    // The turn is kept even when no tap is due, so later behaviours stay idle while the menu waits
    // for an answer.
    if (pilot.TapDue(kTapAgainSeconds)) pilot.Tap(*play);
    return true;
}

engine::Button* ModeMenu::PlayButton(game::ModeGUI_Qv* menu) {
    if (!Showing(menu) || !menu->listItem) {
        menuSeenAt = -1.0;
        return nullptr;
    }
    const double now = Pilot::Now();
    if (menuSeenAt < 0.0) menuSeenAt = now;
    // A menu first seen at 12.0 gives no button before 13.0. Until then Act returns false and
    // leaves the turn to others.
    if (now - menuSeenAt < kReadMenuSeconds) return nullptr;
    if (engine::Button* first = FirstWorldCard(*menu)) return first;
    const auto current = game::WorldLoaderBrk_Qv::CurrentWorld();
    engine::Button* fallback = nullptr;
    for (const auto& card : menu->listItem->usingItems) {
        if (!card || !card->HasStarted() || !card->playButton || !Showing(card->playButton.get())) continue;
        if (current && card->HoldingData() && card->HoldingData()->HasSameID(*current))
            return card->playButton.get();
        if (!fallback) fallback = card->playButton.get();
    }
    return fallback;
}

// Null means no wish applies, and PlayButton goes on to the current world's card. That also
// happens when the wanted world has no playable card.
engine::Button* ModeMenu::FirstWorldCard(const game::ModeGUI_Qv& menu) {
    if (firstWorld.empty() || firstWorldPlayed) return nullptr;
    const auto current = game::WorldLoaderBrk_Qv::CurrentWorld();
    if (current && current->ID == firstWorld) {
        firstWorldPlayed = true;  // from now on the menu's card is the world being played
        return nullptr;
    }
    for (const auto& card : menu.listItem->usingItems) {
        if (!card || !card->HasStarted() || !card->playButton || !Showing(card->playButton.get())) continue;
        if (card->HoldingData() && card->HoldingData()->ID == firstWorld) return card->playButton.get();
    }
    return nullptr;
}

}  // namespace app::live
