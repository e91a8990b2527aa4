#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tween.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/Datas/VehicleData_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"

namespace variant {

// The visible body of a character: the pooled model of its skin under `main`, its turning, and the
// vehicle it rides, which each new model wears again.
class CharacterGraphic_Qv : public engine::Component {
public:
    float rotationSpeed = 10.f;           // turn factor per second
    engine::Ref<engine::Transform> main;  // where skin models go; the object itself when unset
    bool unscaleAnimation = false;        // for bodies shown while the game is paused
    engine::Tween rotateTween;
    engine::Quaternion targetRotation = engine::Quaternion::identity;
    engine::Ref<CharacterModel_Qv> Model;
    VehicleData_Qv::Ptr CurrentVehicle;
    engine::Event<> OnDestroyOldModel;
    engine::Event<CharacterModel_Qv&> OnChangeModel;
    float animatorSpeed = 1.f;
    float moveSpeed = 0.f;
    bool isTps = false;
    bool isInvisible = false;

    // Every character's mounting and flying, for the screens that show them.
    static inline engine::Event<bool> OnToggleFly;
    static inline engine::Event<const VehicleData_Qv&> OnEquipVehicle;

    // A new pooled model of the skin; a skin without a model template keeps the current model.
    void ChangeModel(const SkinData_Qv& skin) { ChangeModel(skin.ModelTemplate); }
    void ChangeModel(const engine::Prefab& modelTemplate);
    // None takes the vehicle off.
    void SetVehicle(VehicleData_Qv::Ptr vehicle);
    void RemoveVehicle();
    bool HasVehicle() const { return CurrentVehicle != nullptr; }
    void SetRotation(engine::Quaternion rotation);
    void SetTargetRotation(engine::Quaternion rotation) { targetRotation = rotation; }
    // One frame's turn towards the target rotation.
    void UpdateRotation();
    void RotateTo(engine::Quaternion rotation);
    engine::Quaternion CurrentRotation() const;
    void SetMoveSpeed(float speed);
    void SetAnimatorSpeed(float speed);
    void SetInvisible(bool value) { isInvisible = value; }

protected:
    void Awake() override;

private:
    engine::Transform& Holder() { return main ? *main : transform(); }
};

}  // namespace variant
