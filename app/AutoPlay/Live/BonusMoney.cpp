#include "app/AutoPlay/Live/BonusMoney.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "game/GUI/GetMoneyGUIBrk_Qv.h"

namespace app::live {
namespace {
constexpr double kReadSeconds = 0.8;      // the popup shows this long before the first tap
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
}  // namespace

bool BonusMoney::Act(Pilot& pilot) {
    const auto* popup = FindScreen<game::GetMoneyGUIBrk_Qv>(pilot.sight());
    if (!Showing(popup)) {
        seenAt = -1.0;
        tries = 0;
        return false;
    }
    pilot.Stop();
    const double now = Pilot::Now();
    if (seenAt < 0.0) seenAt = now;
    if (now - seenAt < kReadSeconds) return true;
    if (tapAt >= 0.0 && now - tapAt < kTapAgainSeconds) return true;
    // The video claim pays more; a second try means no video played, so take the plain one.
    const engine::Button* button = tries == 0 ? popup->getMoreButton.get() : popup->moneyButton.get();
    if (!Showing(button)) return true;
    pilot.Tap(*button);
    tapAt = now;
    ++tries;
    return true;
}

}  // namespace app::live
