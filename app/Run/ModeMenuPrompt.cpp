#include "app/Run/ModeMenuPrompt.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/AutoPlay/Pilot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItemList_Qv.h"
#include "game/GUI/ModeItem_Qv.h"

namespace app {
namespace {
constexpr double kOpenSeconds = 2.0;  // the autoplay, a script or a person would have tapped by then

// "Lava World at (x, y)" for each card whose play button shows.
std::string Cards(const game::ModeGUI_Qv& menu) {
    std::string out;
    if (!menu.listItem) return out;
    for (const auto& card : menu.listItem->usingItems) {
        if (!card || !card->playButton || !card->playButton->gameObject().activeInHierarchy()) continue;
        const auto centre = Pilot::CentreOf(*card->playButton);
        if (!centre) continue;
        const auto world = card->HoldingData();
        out += fmt::format("{}{} at ({:.0f}, {:.0f})", out.empty() ? "" : ", ",
                           world ? world->Description : card->gameObject().name(), centre->x, centre->y);
    }
    return out;
}
}  // namespace

void ModeMenuPrompt::AfterFrame() {
    if (said) return;
    const auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    if (!menu || !menu->gameObject().activeInHierarchy() || input.IsScriptRunning()) {
        openSince = -1.0;
        return;
    }
    const double now = engine::Time::unscaledTimeAsDouble();
    if (openSince < 0.0) openSince = now;
    if (now - openSince < kOpenSeconds) return;
    said = true;
    const std::string cards = Cards(*menu);
    // A script's times count from the start of the run, and the same run reaches the menu at the same time.
    const int tapAt = static_cast<int>(std::ceil(now)) + 1;
    engine::Debug::LogInfo(fmt::format(
        "The mode menu is open and the game waits, paused, for a tap on a world's play button{}{} (screen "
        "pixels from the bottom left). Tap one from an input script, e.g. --input FILE with the lines "
        "'{} touch down 0 X Y' and '{}.1 touch up 0', or let the game play itself with --autoplay.",
        cards.empty() ? "" : ": ", cards, tapAt, tapAt));
}

}  // namespace app
