/*
 * Mounts vehicle pieces on a pooled character body and takes them off again. SetVehicle first
 * clears the old vehicle, then gives the animator the new type and spawns a piece at each usable
 * mount point of the vehicle's slot. The pieces are remembered in vehicleModels, through which
 * RemoveVehicle recycles them. ActiveVehicle switches the mount points, not the pieces, so it
 * leaves that list alone.
 */
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace variant {

using engine::Vector3;

namespace {
constexpr float kVehicleShowTime = 0.3f;
}

void CharacterModel_Qv::OnSpawn() {
    RecyclableObject::OnSpawn();
    // A reused body may still hold the state of its last use, such as Dead; SetState resets it
    // without firing a trigger.
    if (animator) animator->SetState(AnimationState::Locomotion);
}

void CharacterModel_Qv::OnRecycled() {
    RecyclableObject::OnRecycled();
    // Without this the pieces would stay attached and reappear on the next character to get this
    // body.
    RemoveVehicle();
}

const std::vector<engine::Ref<engine::Transform>>& CharacterModel_Qv::GetVehicleSlots(
    VehicleSlot slot) const {
    switch (slot) {
        case VehicleSlot::HoverBike:
            return hoverBikeSlots;
        case VehicleSlot::Jetpack:
            return jetpackSlots;
        default:
            return footSlots;
    }
}

void CharacterModel_Qv::SetVehicle(VehicleData_Qv::Ptr vehicle) {
    RemoveVehicle();
    if (!vehicle) return;
    currentVehicle = std::move(vehicle);
    if (animator) animator->ChangeVehicle(currentVehicle->Type);
    for (const auto& slot : GetVehicleSlots(currentVehicle->Slot)) {
        // Unset mount points and failed spawns are skipped, so there can be fewer pieces than
        // slots.
        if (!slot) continue;
        auto* piece =
            foundation::PoolObjects::Ins().Spawn<VehicleModel_Qv>(currentVehicle->Model, slot.get());
        if (!piece) continue;
        piece->transform().SetLocalScale(Vector3::one);
        vehicleModels.emplace_back(piece);
    }
}

void CharacterModel_Qv::RemoveVehicle() {
    currentVehicle.reset();
    for (const auto& piece : vehicleModels) {
        if (piece) piece->Recycle();
    }
    vehicleModels.clear();
    if (animator) animator->ChangeVehicle(VehicleType::Foot);
    if (debug) engine::Debug::Log("Remove vehicle");
}

void CharacterModel_Qv::ActiveVehicle(bool value) {
    if (!currentVehicle) return;
    // AlwayTurnOn overrides a request to hide: false becomes true here, and if the vehicle is
    // already shown the next line returns.
    value = value || currentVehicle->AlwayTurnOn;
    if (value == vehicleActive) return;
    vehicleActive = value;
    engine::Tweens::Kill(vehicleTweenID);
    for (const auto& slot : GetVehicleSlots(currentVehicle->Slot)) {
        if (!slot) continue;
        slot->gameObject().SetActive(value);
        if (!value) continue;
        // The growth has to start from zero each time; OutBack carries the scale slightly past 1
        // before it settles.
        slot->SetLocalScale(Vector3::zero);
        engine::Tweens::Scale(*slot, Vector3::one, kVehicleShowTime)
            .SetEase(engine::Ease::OutBack)
            .SetId(vehicleTweenID);
    }
}

}  // namespace variant
