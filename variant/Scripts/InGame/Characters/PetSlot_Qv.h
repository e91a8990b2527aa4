#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace variant {

class PetData_Qv;

// A place beside the player that holds one pet's pooled body and hands it the point to follow.
class PetSlot_Qv : public engine::Component {
public:
    engine::Ref<foundation::RecyclableObject> currentPet;
    engine::Vector3 centerPosition;
    std::string petID;  // empty: none

    bool HasPet() const { return static_cast<bool>(currentPet); }
    const std::string& CurrentPetID() const { return petID; }
    void UpdateSlotCenter(engine::Vector3 position);
    // Nothing when the slot already holds a pet.
    void SpawnPet(const PetData_Qv& pet, const engine::Prefab& petTemplate);
    void ClearPet();
};

}  // namespace variant
