/*
 * Adds the vehicle's model to the base point's set-up and switches the visible root as the player
 * mounts or gets off.
 */
#include "variant/Scripts/InGame/Map/GetVehiclePoint_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"

namespace variant {

void GetVehiclePoint_Qv::Init() {
    GetPoint_Qv::Init();
    if (!currentVehicle) {
        engine::Debug::LogWarningFormat("[GetVehiclePoint] '{}' shows no vehicle", name());
        return;
    }
    // Without a modelParent the model hangs under the point's own transform.
    engine::Instantiate(currentVehicle->Model, modelParent ? modelParent.get() : &transform());
}

void GetVehiclePoint_Qv::OnPlayerEquipVehicle() {
    if (main) main->SetActive(false);
}

void GetVehiclePoint_Qv::OnPlayerRemoveVehicle() {
    if (main) main->SetActive(true);
}

}  // namespace variant
