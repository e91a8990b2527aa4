/*
 * Opens the pausing popup first, then fills its cards from the world list.
 */
#include "game/GUI/ModeGUI_Qv.h"

#include "engine/core/Debug.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void ModeGUI_Qv::Open() {
    BasePauseGUI::Open();
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    // The popup is already open here, so a failure leaves it up without drawing cards.
    if (!listItem || !data || !data->Worlds) {
        engine::Debug::LogError("[ModeGUI] no card list or no world list; the menu shows no world");
        return;
    }
    listItem->Display(data->Worlds->Datas);
}

}  // namespace game
