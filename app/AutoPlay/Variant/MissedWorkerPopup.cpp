/*
 * Answers each showing of the popup with its get button or a close button after a short look. The
 * count of offers outlives the popup and picks the answer, so showings 1 and 3 are taken and 2 is
 * refused. The count of tries starts again with each showing and turns a taken offer into a
 * refusal after two taps.
 */
#include "app/AutoPlay/Variant/MissedWorkerPopup.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "variant/Scripts/GUI/GetMissingGUI_Qv.h"

namespace app::variant {
namespace {
constexpr double kReadSeconds = 1.0;
constexpr double kTapAgainSeconds = 2.0;
constexpr int kVideoTries = 2;
}  // namespace

bool MissedWorkerPopup::Act(Pilot& pilot) {
    const auto* popup = FindScreen<::variant::GetMissingGUI_Qv>(pilot.sight());
    if (!Showing(popup)) {
        seenAt = -1.0;
        tries = 0;
        return false;
    }
    pilot.Stop();
    const double now = Pilot::Now();
    if (seenAt < 0.0) {
        seenAt = now;
        ++offers;
    }
    if (pilot.WatchingVideo()) {
        // Moving the tap time along with the video makes the wait before the next tap run from its
        // end.
        tapAt = now;
        return true;
    }
    if (now - seenAt < kReadSeconds || !Due(tapAt, kTapAgainSeconds)) return true;
    // The first offer is taken, and every other one after it.
    const bool take = offers % 2 == 1 && tries < kVideoTries;
    const engine::Button* button = take ? popup->getButton.get() : nullptr;
    if (!take) {
        for (const auto& close : popup->closeButtons) {
            if (Showing(close.get())) button = close.get();
        }
    }
    if (!Showing(button)) return true;
    pilot.Tap(*button);
    tapAt = now;
    ++tries;
    return true;
}

}  // namespace app::variant
