#pragma once

#include <memory>

#include "character_template/Scripts/Base/CharacterAbilityProcessorQx.h"
#include "character_template/Scripts/Base/CharacterConfigsQx.h"
#include "character_template/Scripts/Ultilities/SphereCastConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RaycastHit.h"

namespace SimpleCharacter {

// The motion core of a character: gravity, ground contact and landing, then the ability pipeline, then
// one capsule move a frame. Needs the engine's CharacterController on its object; collects the object's
// abilities at creation, so add them before this component is woken.
class SimpleCharacterControllerQx : public engine::Component {
public:
    bool drawGizmos = false;
    // Straight down; radius and start offset follow the capsule at creation.
    SphereCastConfig groundCast = DefaultGroundCast();
    std::shared_ptr<const CharacterConfigsQx> configs = std::make_shared<CharacterConfigsQx>();
    engine::Ref<engine::Transform> root;
    float minFallVelocity = 0.f;
    float fallVelocity = 0.f;
    float groundDistance = 0.f;
    engine::Vector3 groundHitPoint;
    engine::Ref<engine::CharacterController> controller;

    engine::Vector3 envForce;
    bool disableGravity = false;

    engine::Event<const engine::RaycastHit&, float> OnEnterGround;
    engine::Event<> OnFinishProcess;

    engine::Vector3 MoveDirection() const { return moveDirection; }
    engine::Vector3 MoveInput() const { return moveInput; }
    bool IsGrounded() const { return isGrounded; }
    bool IsJumping() const { return isJumping; }
    engine::Collider* StandingGroundCollider() const { return standingGroundCollider.get(); }

    engine::Vector3 Velocity() const;
    bool nearGround() const { return groundDistance < 0.3f; }
    engine::Vector3 GroundCastOffset() const;
    float GroundCastRadius() const;
    bool IsActivated() const;
    bool IsMoving() const { return moveDirection.magnitude() > 0.01f; }
    engine::CharacterController* Controller() const { return controller.get(); }
    const CharacterAbilityProcessorQx& abilityProcessor() const { return processor; }

    void Jump(float force);
    void SetPosition(engine::Vector3 position, engine::Quaternion rotation);
    void Deactive();
    void Active();
    void SetRadius(float radius);
    void SetCrouch(bool crouch);
    void BackToRoot();
    void ResetVelocity();
    void SetFallVelocity(float velocity) { fallVelocity = velocity; }
    void UpdateMoveVelocity(engine::Vector3 velocity) { moveDirection = velocity; }
    void StopMove() { moveDirection = engine::Vector3::zero; }
    // Whether this character's capsule standing with its foot at `point` would overlap a collider of the
    // mask other than its own.
    bool CheckOverlapse(engine::Vector3 point, int layerMask) const;

    // Edge slide: the horizontal pull toward the ground hit point when it lies further than
    // NoSlipDistance from the capsule's centre. Computed, not applied to the move.
    engine::Vector3 EdgeSlide(float dt) const;

protected:
    void Awake() override;
    void Update() override;

private:
    static SphereCastConfig DefaultGroundCast();
    void OnChangeMovementInput(engine::Vector2 input) { moveInput = engine::Vector3(input.x, input.y, 0.f); }
    void RefreshState();
    void CheckGround();
    void EnterGround(const engine::RaycastHit& hit);
    void ApplyGravity(float dt);
    void NotifyStandingGround();
    void MoveStep(float dt);

    CharacterAbilityProcessorQx processor;
    engine::Vector3 moveDirection;
    engine::Vector3 moveInput;
    bool isGrounded = true;
    bool isJumping = false;
    engine::Ref<engine::Collider> standingGroundCollider;
    engine::Subscription inputSubscription;
};

}  // namespace SimpleCharacter
