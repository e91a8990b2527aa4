#pragma once

#include <memory>
#include <vector>

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"

namespace game {

// The pet catalogue, in catalogue order.
class ListPetDataVzd_Qv : public foundation::ListBaseData<PetDataVzd_Qv> {
public:
    int Max = 0;  // pets equipped at once

    // The equipped pets, in catalogue order.
    std::vector<std::shared_ptr<PetDataVzd_Qv>> EquipingPets() const;
    int UsingCount() const;
    // The summed bonus fraction of the equipped pets.
    float GetBonus() const;
    // Unlocks the pet after `data` in the catalogue; the last one unlocks nothing.
    void UnlockNextPet(const PetDataVzd_Qv& data);
    // Unequips every owned pet, then equips up to Max of them by bonus, highest first (ties keep
    // catalogue order).
    void EquipBest();

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
