#include "app/AutoPlay/Variant/InformationPopup.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "variant/Scripts/GUI/InformationGUI_Qv.h"

namespace app::variant {
namespace {
constexpr double kReadSeconds = 1.0;      // a person reads the popup before closing it
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
}  // namespace

bool InformationPopup::Act(Pilot& pilot) {
    const auto* popup = FindScreen<::variant::InformationGUI_Qv>(pilot.sight());
    if (!Showing(popup)) {
        seenAt = -1.0;
        return false;
    }
    pilot.Stop();
    if (seenAt < 0.0) seenAt = Pilot::Now();
    if (Pilot::Now() - seenAt < kReadSeconds || !pilot.TapDue(kTapAgainSeconds)) return true;
    for (const auto& close : popup->closeButtons) {
        if (Showing(close.get())) {
            pilot.Tap(*close);
            break;
        }
    }
    return true;
}

}  // namespace app::variant
