/*
 * Saves the pet in use as an ID in PlayerPrefs, under a key made from the list's own ID, and looks
 * the pet up again on each read.
 */
#include "variant/Scripts/Datas/ListPetData_Qv.h"

#include "engine/prefs/PlayerPrefs.h"

namespace variant {

std::string ListPetData_Qv::UsingID() const {
    const std::string first = !Datas.empty() && Datas.front() ? Datas.front()->ID : std::string();
    return engine::PlayerPrefs::GetString(usingKey(), first);
}

void ListPetData_Qv::SetUsingID(const std::string& id) { engine::PlayerPrefs::SetString(usingKey(), id); }

std::shared_ptr<PetData_Qv> ListPetData_Qv::Using() const {
    if (auto pet = GetData(UsingID())) return pet;
    return Datas.empty() ? nullptr : Datas.front();
}

void ListPetData_Qv::Use(PetData_Qv& pet) {
    // Saved before the event, so a listener that asks the list for its selection already gets this
    // pet.
    SetUsingID(pet.ID);
    OnChangeUsing.Invoke(ID, pet);
}

// The first pet in list order that is not unlocked; null when there is none.
std::shared_ptr<PetData_Qv> ListPetData_Qv::LockedSkin() const {
    for (const auto& pet : Datas) {
        if (pet && !pet->IsUnlocked()) return pet;
    }
    return nullptr;
}

ListPetData_Qv::Pets ListPetData_Qv::OwnedSkins() const {
    Pets owned;
    for (const auto& pet : Datas) {
        if (pet && pet->IsOwned()) owned.push_back(pet);
    }
    return owned;
}

}  // namespace variant
