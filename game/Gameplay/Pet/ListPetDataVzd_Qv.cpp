/*
 * Answers questions about the equipped pets by scanning the catalogue and reading the stored
 * flags, so there is no separate count to keep in step. Changes go through the pets themselves:
 * EquipBest calls TryEquip, which asks this list for UsingCount and Max through the Manager link
 * set in Deserialize.
 */
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"

#include <algorithm>

namespace game {

std::vector<std::shared_ptr<PetDataVzd_Qv>> ListPetDataVzd_Qv::EquipingPets() const {
    std::vector<std::shared_ptr<PetDataVzd_Qv>> equipped;
    for (const auto& pet : Datas) {
        if (pet && pet->IsUsing()) equipped.push_back(pet);
    }
    return equipped;
}

int ListPetDataVzd_Qv::UsingCount() const {
    return static_cast<int>(
        std::count_if(Datas.begin(), Datas.end(), [](const auto& pet) { return pet && pet->IsUsing(); }));
}

float ListPetDataVzd_Qv::GetBonus() const {
    float bonus = 0.f;
    for (const auto& pet : Datas) {
        if (pet && pet->IsUsing()) bonus += pet->Bonus;
    }
    return bonus;
}

void ListPetDataVzd_Qv::UnlockNextPet(const PetDataVzd_Qv& data) {
    const int index = GetIndex(data);
    // The last index is excluded because the next one would lie past the end.
    if (index < 0 || index >= static_cast<int>(Datas.size()) - 1) return;
    if (const auto& next = Datas[static_cast<size_t>(index) + 1]) next->Unlock();
}

void ListPetDataVzd_Qv::EquipBest() {
    std::vector<std::shared_ptr<PetDataVzd_Qv>> owned;
    for (const auto& pet : Datas) {
        if (pet && pet->IsOwned()) owned.push_back(pet);
    }
    // The flags are cleared before any equipping because TryEquip counts the places in use. With
    // Max 2 and bonuses 0.1, 0.3 and 0.2, the pets with 0.3 and 0.2 end up equipped.
    for (const auto& pet : owned) pet->SetIsUsing(false);
    std::stable_sort(owned.begin(), owned.end(),
                     [](const auto& a, const auto& b) { return a->Bonus > b->Bonus; });
    // A negative Max is raised to 0 before the cast, which would otherwise turn it into a huge
    // count.
    const size_t count = std::min(owned.size(), static_cast<size_t>(std::max(Max, 0)));
    for (size_t i = 0; i < count; ++i) owned[i]->TryEquip();
}

void ListPetDataVzd_Qv::Deserialize(const engine::DataReader& reader) {
    ListBaseData::Deserialize(reader);
    reader.ReadCount("Max", Max);
    auto self = std::static_pointer_cast<ListPetDataVzd_Qv>(weak_from_this().lock());
    // Empty when no shared_ptr owns the list; the pets then get no Manager from here. The link is
    // weak, so list and pets do not keep each other alive.
    if (!self) return;
    for (const auto& pet : Datas) {
        if (pet) pet->Manager = self;
    }
}

}  // namespace game
