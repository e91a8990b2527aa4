/*
 * Stands the weapon's template on the pedestal at the parent's origin, or nothing without data.
 */
#include "game/Gameplay/GetPoint/GetWeaponPoint_Qv.h"

#include "game/Gameplay/GetPoint/PedestalModel.h"

namespace game {

engine::GameObject* GetWeaponPoint_Qv::PlaceModel(engine::Transform& parent) {
    return data ? PlaceResetModel(data->Template, parent) : nullptr;
}

}  // namespace game
