#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/LODGroup.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "variant/Scripts/Datas/VehicleData_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"
#include "variant/Scripts/InGame/Characters/VehicleModel_Qv.h"

namespace variant {

// The pooled body of one skin: its animator driver, the mount points of vehicle pieces, the hand and the
// slot a carried worker sits in. It owns the vehicle pieces it spawned; they go back to the pool with
// the vehicle or with the body.
class CharacterModel_Qv : public foundation::RecyclableObject {
public:
    engine::Ref<CharacterAnimator_Qv> animator;
    std::vector<engine::Ref<engine::Transform>> jetpackSlots;
    std::vector<engine::Ref<engine::Transform>> footSlots;
    std::vector<engine::Ref<engine::Transform>> hoverBikeSlots;
    engine::Ref<engine::LODGroup> lodGroup;
    bool debug = false;
    engine::AudioClipPtr DieSound;
    engine::AudioClipPtr VoiceSound;
    engine::Ref<engine::Transform> HandSlot;
    engine::Ref<engine::Transform> StealSlot;
    engine::Vector3 test;
    std::vector<engine::Ref<VehicleModel_Qv>> vehicleModels;
    std::string vehicleTweenID = "vehicle_scale";
    bool vehicleActive = false;
    VehicleData_Qv::Ptr currentVehicle;

    // None takes the vehicle off.
    void SetVehicle(VehicleData_Qv::Ptr vehicle);
    void RemoveVehicle();
    void ActiveVehicle(bool value);
    const std::vector<engine::Ref<engine::Transform>>& GetVehicleSlots(VehicleSlot slot) const;
    CharacterAnimator_Qv* Animator() const { return animator.get(); }

    void OnSpawn() override;
    void OnRecycled() override;
};

}  // namespace variant
