/*
 * Spawns, guides and recycles the body of one slot. currentPet alone decides whether the slot is
 * taken, and petID is set and cleared together with it. The center is kept while the slot is
 * empty, because a later SpawnPet places the body there.
 */
#include "variant/Scripts/InGame/Characters/PetSlot_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "variant/Scripts/Datas/PetData_Qv.h"
#include "variant/Scripts/InGame/Characters/PetFollower_Qv.h"

namespace variant {

void PetSlot_Qv::UpdateSlotCenter(engine::Vector3 position) {
    centerPosition = position;
    if (!currentPet) return;
    if (auto* follower = currentPet->GetComponent<PetFollower_Qv>()) follower->center = position;
}

void PetSlot_Qv::SpawnPet(const PetData_Qv& pet, const engine::Prefab& petTemplate) {
    if (HasPet()) return;
    auto* body = foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(
        petTemplate, centerPosition, engine::Quaternion::identity);
    // Neither currentPet nor petID has been touched yet, so the slot stays empty and can be tried
    // again.
    if (!body) {
        engine::Debug::LogErrorFormat("[PetSlot] pet '{}' has no pooled body template", pet.ID);
        return;
    }
    currentPet = body;
    petID = pet.ID;
    if (auto* follower = body->GetComponent<PetFollower_Qv>()) {
        follower->center = centerPosition;
        follower->SpawnAura(pet.Rarity);
    }
}

void PetSlot_Qv::ClearPet() {
    if (!HasPet()) return;
    currentPet->Recycle();
    currentPet.reset();
    petID.clear();
}

}  // namespace variant
