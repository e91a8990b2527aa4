/*
 * Swaps the pooled model under a character and keeps what must outlast the swap. Move speed,
 * vehicle and the unscaled setting are stored here and applied to each new model. Vehicle changes
 * are passed to the model and announced through static events. Turning acts on this object's own
 * transform: at once, one step per call, or by a tween.
 */
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace variant {

using engine::Quaternion;

namespace {
constexpr float kRotateToTime = 0.5f;
}

void CharacterGraphic_Qv::Awake() { Model = GetComponentInChildren<CharacterModel_Qv>(true); }

void CharacterGraphic_Qv::ChangeModel(const engine::Prefab& modelTemplate) {
    if (!modelTemplate) {
        engine::Debug::LogErrorFormat("[CharacterGraphic] '{}': a skin without a model template; model kept",
                                      name());
        return;
    }
    if (Model) {
        Model->Recycle();
        // The reference is cleared before the event, so listeners already see a body without a
        // model.
        Model.reset();
        OnDestroyOldModel.Invoke();
    }
    Model = foundation::PoolObjects::Ins().Spawn<CharacterModel_Qv>(modelTemplate, &Holder());
    if (!Model) return;
    CharacterModel_Qv& model = *Model;
    model.transform().SetLocalScale(engine::Vector3::one);
    if (model.animator) model.animator->targetMoveVect = moveSpeed;
    if (CurrentVehicle) model.SetVehicle(CurrentVehicle);
    if (model.animator) model.animator->SetUnscale(unscaleAnimation);
    OnChangeModel.Invoke(model);
}

// Listeners hear of the new vehicle while the old one is still worn. RemoveVehicle then announces
// false for flying, so mounting a flying vehicle sends false followed by true.
void CharacterGraphic_Qv::SetVehicle(VehicleData_Qv::Ptr vehicle) {
    if (!vehicle) {
        RemoveVehicle();
        return;
    }
    OnEquipVehicle.Invoke(*vehicle);
    RemoveVehicle();
    CurrentVehicle = std::move(vehicle);
    if (Model) Model->SetVehicle(CurrentVehicle);
    OnToggleFly.Invoke(CurrentVehicle->IsFly);
}

void CharacterGraphic_Qv::RemoveVehicle() {
    CurrentVehicle.reset();
    if (Model) Model->RemoveVehicle();
    OnToggleFly.Invoke(false);
}

void CharacterGraphic_Qv::SetRotation(Quaternion rotation) {
    targetRotation = rotation;
    transform().SetRotation(rotation);
}

// At the default speed of 10, a frame of 0.02 seconds covers 0.2 of the remaining turn, so the
// turn slows as it nears the target.
void CharacterGraphic_Qv::UpdateRotation() {
    transform().SetRotation(
        Quaternion::Lerp(transform().rotation(), targetRotation, rotationSpeed * engine::Time::deltaTime()));
}

// The target is set as well, so a later UpdateRotation does not turn the body back to an older
// one. The previous tween is killed because two would pull the same transform in different
// directions.
void CharacterGraphic_Qv::RotateTo(Quaternion rotation) {
    targetRotation = rotation;
    rotateTween.Kill();
    rotateTween = engine::Tweens::RotateQuaternion(transform(), rotation, kRotateToTime);
}

Quaternion CharacterGraphic_Qv::CurrentRotation() const { return (main ? *main : transform()).rotation(); }

void CharacterGraphic_Qv::SetMoveSpeed(float speed) {
    moveSpeed = speed;
    if (Model && Model->animator) Model->animator->SetMoveSpeed(speed);
}

void CharacterGraphic_Qv::SetAnimatorSpeed(float speed) {
    animatorSpeed = speed;
    if (Model && Model->animator) Model->animator->SetSpeed(speed);
}

}  // namespace variant
