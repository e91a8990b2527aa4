#include "app/AutoPlay/Variant/BonusMoneyPopup.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "variant/Scripts/GUI/GetMoneyGUI_Qv.h"

namespace app::variant {
namespace {
constexpr double kReadSeconds = 0.8;      // the popup shows this long before the first tap
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
}  // namespace

bool BonusMoneyPopup::Act(Pilot& pilot) {
    const auto* popup = FindScreen<::variant::GetMoneyGUI_Qv>(pilot.sight());
    if (!Showing(popup)) {
        seenAt = -1.0;
        tries = 0;
        return false;
    }
    pilot.Stop();
    const double now = Pilot::Now();
    if (seenAt < 0.0) {
        seenAt = now;
        ++openings;
    }
    if (pilot.WatchingVideo()) {
        tapAt = now;
        return true;
    }
    if (now - seenAt < kReadSeconds || !Due(tapAt, kTapAgainSeconds)) return true;
    const bool video = openings % 2 == 0 && tries == 0;
    const engine::Button* button = video ? popup->getMoreButton.get() : popup->moneyButton.get();
    if (!Showing(button)) return true;
    pilot.Tap(*button);
    tapAt = now;
    ++tries;
    return true;
}

}  // namespace app::variant
