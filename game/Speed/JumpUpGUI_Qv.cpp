/*
 * Redraws the jump rows and the speed row after the base window opens, skipping unset ones.
 */
#include "game/Speed/JumpUpGUI_Qv.h"

#include "game/Speed/SpeedItem_Wq.h"

namespace game {

void JumpUpGUI_Qv::Open() {
    ShowMrecGUI::Open();
    for (const auto& item : JumpItems) {
        if (item) item->SetData();
    }
    if (SpeedItem) SpeedItem->SetData();
}

}  // namespace game
