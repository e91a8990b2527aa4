#pragma once

#include <memory>
#include <vector>

#include "variant/Scripts/Datas/PetData_Qv.h"
#include "variant/Scripts/Datas/SavePetData.h"

namespace variant {

// A list of pets in a storable form, one record a pet in order. Nothing stores one yet.
struct ListSavePetData {
    std::vector<SavePetData> AllPets;

    ListSavePetData() = default;
    explicit ListSavePetData(const std::vector<std::shared_ptr<PetData_Qv>>& pets) {
        for (const auto& pet : pets) {
            if (pet) AllPets.push_back({pet->ID});
        }
    }
};

}  // namespace variant
