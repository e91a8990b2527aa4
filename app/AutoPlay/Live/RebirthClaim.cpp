#include "app/AutoPlay/Live/RebirthClaim.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/RebirthGUI_Qv.h"

namespace app::live {
namespace {
constexpr double kTapSeconds = 1.0;  // a person reads the popup, then taps
// The HUD's rebirth button again only after a while: a claim that did not go through keeps the notice up.
constexpr double kRetrySeconds = 20.0;
}  // namespace

bool RebirthClaim::Act(Pilot& pilot) {
    const double now = Pilot::Now();
    const bool waited = Due(tapAt, kTapSeconds);
    auto* popup = FindScreen<game::RebirthGUI_Qv>(pilot.sight());
    if (Showing(popup)) {
        pilot.Stop();
        if (!waited) return true;
        tapAt = now;
        if (!claimTapped && Showing(popup->rebirthGroup.get()) && Showing(popup->rebirthButton.get())) {
            claimTapped = true;
            pilot.Tap(*popup->rebirthButton);
            return true;
        }
        for (const auto& close : popup->closeButtons) {
            if (close && Showing(close.get())) {
                pilot.Tap(*close);
                return true;
            }
        }
        return true;
    }
    claimTapped = false;
    if (PopupShowing(pilot.sight())) return false;
    const auto* hud = FindScreen<game::PlayGUIBrk_Qv>(pilot.sight());
    if (!Showing(hud) || !Showing(hud->rebirthNoti.get()) || !hud->rebirthButton ||
        !Showing(hud->rebirthButton.get()))
        return false;
    if (tapAt >= 0.0 && now - tapAt < kRetrySeconds) return false;
    pilot.Stop();
    tapAt = now;
    pilot.Tap(*hud->rebirthButton);
    return true;
}

}  // namespace app::live
