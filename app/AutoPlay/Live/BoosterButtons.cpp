/*
 * Taps idle booster buttons one at a time, at least a minute apart. Act first settles the previous
 * tap by checking whether its booster runs, then asks NextIdle for another.
 */
#include "app/AutoPlay/Live/BoosterButtons.h"

#include <vector>

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "game/GUI/BoosterButtonBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"

namespace app::live {
namespace {
constexpr double kBoosterEverySeconds = 60.0;
constexpr double kTapAnsweredSeconds = 10.0;  // a video and its reward are over by then
constexpr double kGiveUpSeconds = 300.0;
}  // namespace

bool BoosterButtons::Act(Pilot& pilot) {
    const double now = Pilot::Now();
    if (PopupShowing(pilot.sight()) || !game::GameplayManagerBrk_Qv::Initialized()) return false;
    if (tapped && now - lastTapAt > kTapAnsweredSeconds) {
        // A booster not running by now moves the stamp into the future, so the spacing check below
        // waits longer: a tap at 100 s, judged at 111 s, sets 411 s, and the next tap comes no
        // sooner than 471 s.
        if (!tapped->useGroup || !tapped->useGroup->activeInHierarchy()) lastTapAt = now + kGiveUpSeconds;
        tapped.reset();
    }
    if (lastTapAt >= 0.0 && now - lastTapAt < kBoosterEverySeconds) return false;
    game::BoosterButtonBrk_Qv* widget = NextIdle(pilot.sight());
    if (!widget) return false;
    lastTapAt = now;
    tapped = widget;
    pilot.Tap(*widget->rewardButton);
    return true;
}

game::BoosterButtonBrk_Qv* BoosterButtons::NextIdle(Sight& sight) {
    std::vector<game::BoosterButtonBrk_Qv*> buttons;
    for (auto* widget : sight.FindAll<game::BoosterButtonBrk_Qv>()) {
        if (!Showing(widget) || !widget->rewardButton || !Showing(widget->rewardButton.get())) continue;
        if (widget->useGroup && widget->useGroup->activeInHierarchy()) continue;
        buttons.push_back(widget);
    }
    if (buttons.empty()) return nullptr;
    // The counter runs on while the list is rebuilt: at 4 with three idle buttons it picks index
    // 1.
    return buttons[next++ % buttons.size()];
}

}  // namespace app::live
