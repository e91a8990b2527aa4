#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Gameplay/Pet/Rarity.h"
#include "variant/Scripts/InGame/Characters/PetSlot_Qv.h"

namespace variant {

class PetData_Qv;

// Keeps up to one pet a slot and moves each slot's center along with the slot's object. Nothing adds a
// pet to it yet.
class PLayerPetManager : public engine::Component {
public:
    std::vector<engine::Ref<PetSlot_Qv>> slots;
    float radius = 1.8f;  // nothing reads it
    int petCount = 0;     // nothing reads it

    // True for no slots at all.
    bool IsFull() const;
    int CountCurrentPets() const;
    void InitPet() { (void)CountCurrentPets(); }
    // A pet already held, or no empty slot, changes nothing.
    void AddPetByID(const PetData_Qv& petData);
    void RemovePetByID(const PetData_Qv& petData);
    float GetMultiplierForRarity(game::Rarity /*rarity*/) const { return 0.f; }
    void ClearAllPets();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEWaitReady();
    void UpdateSlotsPosition();
    PetSlot_Qv* SlotHolding(const PetData_Qv& petData) const;
};

}  // namespace variant
