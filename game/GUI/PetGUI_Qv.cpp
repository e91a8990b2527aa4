/*
 * Fills a pet list from the catalogue on each Open and lets one button equip the best pets, then
 * redraws the rows.
 */
#include "game/GUI/PetGUI_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void PetGUI_Qv::Start() {
    ShowMrecGUI::Start();
    engine::BindClick(equipBestButton, this, &PetGUI_Qv::EquipBest);
}

void PetGUI_Qv::Open() {
    ShowMrecGUI::Open();
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!pets || !data || !data->Pets) {
        engine::Debug::LogError("[PetGUI] no row list or no pet catalogue; the window shows no pet");
        return;
    }
    pets->Display(data->Pets->Datas);
}

void PetGUI_Qv::EquipBest() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!data || !data->Pets) {
        engine::Debug::LogError("[PetGUI] no pet catalogue; nothing equipped");
        return;
    }
    data->Pets->EquipBest();
    // Equipping is done first, so the rows redraw with the new state; a missing list does not stop
    // the equipping.
    if (pets) pets->RefreshView();
}

}  // namespace game
