/*
 * Runs the tab group's Awake, then ties the pet unlock event to the equip text update.
 */
#include "variant/Scripts/GUI/PetColletion_Qv.h"

#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

namespace variant {

void PetColletion_Qv::Awake() {
    TabGroup_Qv::Awake();
    onUnlockPet = DataManager_Qv::UnlockPet.Subscribe([this] { UpdateEquipText(); });
}

}  // namespace variant
