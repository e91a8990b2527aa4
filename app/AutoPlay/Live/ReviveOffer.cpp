/*
 * Answers the revive offer, holding the turn for as long as it shows, and starts the count of
 * tries afresh once it is gone.
 */
#include "app/AutoPlay/Live/ReviveOffer.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "game/GUI/ReviveGUI_Qv.h"

namespace app::live {
namespace {
constexpr double kTapSeconds = 1.0;  // between taps on the offer
constexpr int kVideoTries = 2;       // videos tried before taking the way home
}  // namespace

bool ReviveOffer::Act(Pilot& pilot) {
    auto* offer = FindScreen<game::ReviveGUI_Qv>(pilot.sight());
    if (!Showing(offer)) {
        taps = 0;
        return false;
    }
    pilot.Stop();
    if (pilot.WatchingVideo()) {
        // Pushing the tap time forward during the video leaves a full second after it ends before
        // the next tap.
        tapAt = Pilot::Now();
        return true;
    }
    if (!Due(tapAt, kTapSeconds)) return true;
    // Counts 0 and 1 choose the accept button, and from 2 on it is the refusal.
    engine::Button* button = taps < kVideoTries ? offer->acceptButton.get() : offer->noThanksButton.get();
    if (Showing(button)) {
        pilot.Tap(*button);
        ++taps;
        tapAt = Pilot::Now();
    }
    return true;
}

}  // namespace app::live
