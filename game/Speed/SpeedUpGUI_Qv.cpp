/*
 * Redraws each set speed row once the base window has opened.
 */
#include "game/Speed/SpeedUpGUI_Qv.h"

namespace game {

void SpeedUpGUI_Qv::Open() {
    ShowMrecGUI::Open();
    for (const auto& item : SpeedItems) {
        if (item) item->SetData();
    }
}

}  // namespace game
