#include "game/Speed/JumpUpGUI_Qv.h"

namespace game {

void JumpUpGUI_Qv::Open() {
    ShowMrecGUI::Open();
    for (const auto& item : JumpItems) {
        if (item) item->SetData();
    }
}

}  // namespace game
