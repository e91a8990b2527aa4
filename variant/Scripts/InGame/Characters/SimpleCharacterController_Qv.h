#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"
#include "variant/Scripts/InGame/Characters/SCharacterControllerConfig_Qv.h"

namespace SCharacter {

// The whole motion of the variant's player in one component over the engine's capsule: its own velocity
// plus a decaying environment force, gravity down to a terminal speed, the ground found by a sphere cast
// (landing, and a push off ledges the body overhangs), ladders by a ray, ledges by two downward probes and
// a climb of two tweens. It reads no input and has no frame hook: the player calls UpdateMovement and
// Check once a frame and writes the horizontal velocity. While the capsule is disabled (a teleport, a
// forced move, a parked character) it neither moves nor checks.
class SimpleCharacterController_Qv : public engine::Component {
public:
    SCharacterControllerConfig_Qv::Ptr configs = std::make_shared<SCharacterControllerConfig_Qv>();
    engine::Ref<engine::CharacterController> controller;
    // The turning body: the ladder ray and the ledge probe follow its facing (the object itself when unset).
    engine::Ref<engine::Transform> graphic;
    // Where a ledge climb puts the object back (off a moving platform); the scene root when unset.
    engine::Ref<engine::Transform> root;
    float normalHeight = 2.f;
    float crouchHeight = 1.f;
    float minFallVelocity = 0.f;  // lowest vertical velocity of this fall; at landing the landing velocity
    engine::Vector3 envForce;
    engine::Vector3 charVelocity;
    engine::Vector3 climbingPoint;
    bool CanClimb = false;
    bool IsClimbing = false;
    bool isMoving = false;
    float moveMagnitude = 0.f;
    bool isGrounded = true;
    bool IsClimbingLadder = false;
    bool DisableSpecialAction = false;
    bool IsJumping = false;
    bool IsFlying = false;
    engine::Ref<engine::Collider> StandingGroundCollider;

    engine::Event<const engine::RaycastHit&, float> OnEnterGround;
    engine::Event<> OnStartClimb;
    engine::Event<> OnFinishClimb;
    engine::Event<> OnExitPosition;

    engine::Vector3 Velocity() const { return charVelocity + envForce; }
    engine::Vector3 GroundCastOffset() const;
    float GroundCastRadius() const;
    bool IsColliderEnabled() const { return controller && controller->enabled(); }

    // Decays the environment force, then moves.
    void UpdateMovement();
    // Ladder, ground, ledge; only while the capsule is enabled.
    void Check();
    void Jump(float force);
    // Takes x and z; isMoving follows moveMagnitude, which the caller sets first.
    void UpdateMoveVelocity(engine::Vector3 velocity);
    void StopMove();
    void SetFallVelocity(float velocity) { charVelocity.y = velocity; }
    void RemoveGravity() { charVelocity.y = 0.f; }
    void ResetFallVelocity() { charVelocity.y = 0.f; }
    void ResetVelocity() { charVelocity = engine::Vector3::zero; }
    void AddEnvForce(engine::Vector3 force) { envForce += force; }
    void SetEnvForce(engine::Vector3 force) { envForce = force; }
    void SetCrouch(bool crouch);
    void SetRadius(float radius);
    // A teleport: keeps only the yaw of the rotation.
    void SetPosition(engine::Vector3 position, engine::Quaternion rotation);
    void Deactive();
    void Active();
    // Travels to `position` at `speed` units a second with the capsule off, then calls `finish`.
    void Move(engine::Vector3 position, float speed, std::function<void()> finish);
    void EnterGround(const engine::RaycastHit& hit);

    void UpdateEnvForce();
    void UpdateCharacterMovement();
    void CheckLadder();
    void CheckGround();
    void CheckClimb();
    void UpdateEdgeFall(engine::Vector3 hitPoint);
    void Climb();

protected:
    void Awake() override;

private:
    const engine::Transform& Body() const { return graphic ? *graphic : transform(); }
    // One downward ledge probe; true with the point when it lands on a surface flat enough to stand on.
    bool ProbeLedge(engine::Vector3 origin, engine::Vector3& point) const;
    bool HasRoomOnLedge(engine::Vector3 point) const;

    engine::Tween climbTween;
};

}  // namespace SCharacter
