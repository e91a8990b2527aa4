/*
 * Answers the more-slots offer with its get button first and a close button afterwards, waiting
 * between taps. Answer chooses the button and Act taps it.
 */
#include "app/AutoPlay/Live/MoreSlotsOffer.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "game/GUI/GetMoreSlotGUI.h"

namespace app::live {
namespace {
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
}  // namespace

bool MoreSlotsOffer::Act(Pilot& pilot) {
    engine::Button* answer = Answer(pilot);
    if (!answer) return false;
    if (pilot.TapDue(kTapAgainSeconds)) pilot.Tap(*answer);
    return true;
}

engine::Button* MoreSlotsOffer::Answer(Pilot& pilot) {
    auto* offer = FindScreen<game::GetMoreSlotGUI>(pilot.sight());
    if (!Showing(offer)) {
        tries = 0;
        return nullptr;
    }
    if (tries == 0 && offer->getButton && Showing(offer->getButton.get())) {
        // Act makes the same test before tapping, so a try counts when its tap is due, not on each
        // frame spent waiting. From then on the close buttons are chosen until the offer hides and
        // resets the count.
        if (pilot.TapDue(kTapAgainSeconds)) ++tries;
        return offer->getButton.get();
    }
    for (const auto& close : offer->closeButtons) {
        if (close && Showing(close.get())) return close.get();
    }
    return nullptr;
}

}  // namespace app::live
