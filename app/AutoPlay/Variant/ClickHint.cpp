#include "app/AutoPlay/Variant/ClickHint.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "foundation/Packages/Extension/Tutorial/ClickTutorial.h"

namespace app::variant {
namespace {
constexpr double kReadSeconds = 1.0;      // a person takes in the hint before tapping
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
}  // namespace

bool ClickHint::Act(Pilot& pilot) {
    const foundation::ClickTutorial* hint = nullptr;
    for (const foundation::ClickTutorial* shown : pilot.sight().FindAll<foundation::ClickTutorial>()) {
        if (shown->IsShowing()) hint = shown;
    }
    if (!hint) {
        seenAt = -1.0;
        return false;
    }
    pilot.Stop();
    if (seenAt < 0.0) seenAt = Pilot::Now();
    if (Pilot::Now() - seenAt < kReadSeconds || !pilot.TapDue(kTapAgainSeconds)) return true;
    if (Showing(hint->currentButton.get())) pilot.Tap(*hint->currentButton);
    return true;
}

}  // namespace app::variant
