/*
 * Fills the list with the current world's workers at opening and empties it at closing, so no
 * cards are kept between visits.
 */
#include "variant/Scripts/GUI/SelectCharGUI_Qv.h"

#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/SelectCharList_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace variant {

void SelectCharGUI_Qv::Open() {
    BasePauseGUI::Open();
    if (!itemList) return;
    const auto world = WorldLoader_Qv::CurrentWorld();
    if (world && world->AllWorkers) {
        itemList->Display(world->AllWorkers->Datas);
    } else {
        // Without a world or its worker list, cards left from before are removed.
        itemList->Clear();
    }
    // Runs after Display because it works on the cards in use.
    itemList->SetUp();
}

void SelectCharGUI_Qv::Close() {
    BasePauseGUI::Close();
    if (itemList) itemList->Clear();
}

}  // namespace variant
