/*
 * Moves a capsule by a velocity kept here and learns from casts what it stands on or can climb.
 * UpdateMovement fades envForce, applies gravity and moves; Check, run after it, sets the flags
 * and vertical speed that the next move uses. Steering writes the horizontal part of charVelocity,
 * jumps and ladders the vertical part. A ledge climb hands the body to a tween, and IsClimbing
 * holds normal movement off until it completes.
 */
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Extensions/CastExtension.h"

namespace SCharacter {

using engine::Vector3;
using foundation::CastExtension;

namespace {
// Keeps a grounded capsule pressed to the floor, so the next cast still finds it on a step down.
constexpr float kGroundStick = -1.f;
// At or above this over the ground hit the body counts as high: gravity goes on although the cast hits.
constexpr float kHighAboveGround = 0.3f;
constexpr float kClimbApproachTime = 0.1f;
}  // namespace

void SimpleCharacterController_Qv::Awake() {
    controller = GetComponent<engine::CharacterController>();
    // Starting as grounded keeps a body placed on the floor from raising OnEnterGround on its
    // first check.
    isGrounded = true;
    if (!controller) {
        engine::Debug::LogErrorFormat(
            "[SimpleCharacterController] '{}' has no capsule controller; it stands still", name());
    }
}

Vector3 SimpleCharacterController_Qv::GroundCastOffset() const {
    // Lifted slightly more than the shrunken cast radius, the sphere starts clear of the floor:
    // with radius 0.5 its centre is at 0.51 and its radius 0.49, so its underside begins 0.02
    // above the body's origin.
    return {0.f, (controller ? controller->radius : 0.f) + 0.01f, 0.f};
}

float SimpleCharacterController_Qv::GroundCastRadius() const {
    return (controller ? controller->radius : 0.f) - 0.01f;
}

void SimpleCharacterController_Qv::UpdateMovement() {
    UpdateEnvForce();
    UpdateCharacterMovement();
}

void SimpleCharacterController_Qv::Check() {
    if (!IsColliderEnabled()) return;
    // The order matters: the ladder sets the vertical speed CheckGround judges by, and CheckGround
    // sets the isGrounded that CheckClimb reads.
    CheckLadder();
    CheckGround();
    CheckClimb();
}

void SimpleCharacterController_Qv::UpdateEnvForce() {
    // Loses a share of what is left each frame; the clamp ends a long frame at zero instead of
    // reversing the force. With a reduce speed of 5, a 0.02 s frame takes off a tenth.
    envForce += (Vector3::zero - envForce) *
                engine::Mathf::Clamp01(engine::Time::deltaTime() * configs->EnvReduceSpeed);
}

void SimpleCharacterController_Qv::UpdateCharacterMovement() {
    if (IsClimbing || !IsColliderEnabled()) return;
    const float dt = engine::Time::deltaTime();
    // In flight or on a ladder the vertical speed stays as it was set. Otherwise max limits the
    // fall, as the cap is negative: -19.9 with gravity 20 over 0.02 s gives -20.3, held at a cap
    // of -20.
    if (!IsFlying && !IsClimbingLadder)
        charVelocity.y = std::max(charVelocity.y - configs->Gravity * dt, configs->MinFallVelocity);
    controller->Move(Velocity() * dt);
}

void SimpleCharacterController_Qv::CheckLadder() {
    if (!configs->CanClimbLadder || DisableSpecialAction) return;
    if (IsFlying) {
        IsClimbingLadder = false;
        return;
    }
    const foundation::CastConfig& cast = configs->LadderCast;
    IsClimbingLadder = CastExtension::RayCast(Body(), cast.Direction, cast.StartOffset,
                                              controller->radius + cast.Distance, cast.Layer)
                           .IsHit;
    // Any push of the stick climbs and letting go holds still, whichever way the stick points.
    if (IsClimbingLadder) charVelocity.y = moveMagnitude * configs->ClimbLadderUpSpeed;
}

void SimpleCharacterController_Qv::CheckGround() {
    if (IsFlying) {
        StandingGroundCollider.reset();
        IsJumping = false;
        // Flight counts as standing without raising OnEnterGround; touching ground right after it
        // raises none either, as isGrounded is already true.
        isGrounded = true;
        minFallVelocity = 0.f;
        return;
    }
    const foundation::CastConfig& cast = configs->GroundCast;
    // The shared result is overwritten by the next cast, and landing handlers may cast.
    const foundation::CastResultData result = CastExtension::SphereCast(
        transform(), cast.Direction, GroundCastOffset(), GroundCastRadius(), cast.Distance, cast.Layer, true);
    const float vertical = Velocity().y;
    // A rising body passing a ledge is not standing on it.
    const bool grounded = result.IsHit && vertical < 0.f;
    StandingGroundCollider = result.IsHit ? result.Hit.collider : engine::Ref<engine::Collider>();
    const bool high = result.IsHit && transform().position().y - result.Hit.point.y >= kHighAboveGround;
    if (grounded) {
        IsJumping = false;
        // Taken before the stick below replaces the speed: a body landing at -12 reports -12 to
        // OnEnterGround, not -1.
        minFallVelocity = vertical;
        UpdateEdgeFall(result.Hit.point);
        if (!high) charVelocity.y = kGroundStick;
        // isGrounded still holds the last check's answer, so the event marks just the change from
        // air to ground, and its handlers still read false.
        if (!isGrounded) EnterGround(result.Hit);
    } else {
        minFallVelocity = std::min(minFallVelocity, vertical);
    }
    isGrounded = grounded;
}

void SimpleCharacterController_Qv::EnterGround(const engine::RaycastHit& hit) {
    charVelocity.x = 0.f;
    charVelocity.z = 0.f;
    OnEnterGround.Invoke(hit, minFallVelocity);
}

void SimpleCharacterController_Qv::UpdateEdgeFall(Vector3 hitPoint) {
    const Vector3 position = transform().position();
    const Vector3 centre = position + controller->center;
    const float dx = hitPoint.x - centre.x;
    const float dz = hitPoint.z - centre.z;
    // Within the no-slip distance the body stands firm; beyond it, the push away from the contact
    // grows with distance. A contact 0.4 to the side, a factor of 10 and 0.02 s add 0.08 to
    // envForce.
    if (dx * dx + dz * dz <= configs->NoSlipDistance * configs->NoSlipDistance) return;
    const float push = engine::Time::deltaTime() * configs->EdgeFallFactor;
    envForce.x += (position.x - hitPoint.x) * push;
    envForce.z += (position.z - hitPoint.z) * push;
}

bool SimpleCharacterController_Qv::ProbeLedge(Vector3 origin, Vector3& point) const {
    const ClimbConfig& climb = configs->ClimbConfig;
    engine::RaycastHit hit;
    // A trigger volume is no ledge: the probes see only what a body can stand on.
    if (!engine::Physics::SphereCast(origin, climb.RaycastRadius, Vector3::down, hit, climb.RaycastDistance,
                                     climb.Layer, engine::QueryTriggerInteraction::Ignore))
        return false;
    if (Vector3::Angle(hit.normal, Vector3::up) >= climb.AngleThreshold) return false;
    point = hit.point;
    return true;
}

bool SimpleCharacterController_Qv::HasRoomOnLedge(Vector3 point) const {
    const float r = controller->radius;
    const float h = controller->height;
    // Shrunk and lifted so the ledge itself does not count as an obstacle: with radius 0.5 and
    // height 2 the tested space runs from 0.11 to 1.89 above the point.
    return !engine::Physics::CheckCapsule(
        point + Vector3(0.f, r + 0.1f, 0.f), point + Vector3(0.f, h - r - 0.1f, 0.f), r - 0.01f,
        configs->ClimbConfig.Layer, engine::QueryTriggerInteraction::Ignore);
}

void SimpleCharacterController_Qv::CheckClimb() {
    if (!CanClimb || (isGrounded && configs->OnlyClimbWhileFalling) || DisableSpecialAction || IsFlying)
        return;
    const ClimbConfig& climb = configs->ClimbConfig;
    const engine::Transform& body = Body();
    const Vector3 position = transform().position();
    const Vector3 ahead = engine::Quaternion::Euler(0.f, body.eulerAngles().y, 0.f) * Vector3::forward;
    const Vector3 origin =
        position + ahead * (climb.RaycastZ + controller->radius) + Vector3(0.f, climb.RaycastHeight, 0.f);
    const Vector3 side = Vector3::Cross(body.forward(), Vector3::up).normalized();
    Vector3 left;
    Vector3 right;
    // Both hands need a hold, so a ledge found on one side alone is refused.
    if (!ProbeLedge(origin + side * climb.HandDistance, left)) return;
    if (!ProbeLedge(origin - side * climb.HandDistance, right)) return;
    const Vector3 ledge = (left + right) * 0.5f;
    const Vector3 inward = Vector3(ledge.x - position.x, 0.f, ledge.z - position.z).normalized();
    climbingPoint = ledge + inward * climb.TargetOffset;
    if (HasRoomOnLedge(ledge)) Climb();
}

void SimpleCharacterController_Qv::Climb() {
    transform().SetParent(root.get());
    IsJumping = false;
    IsClimbing = true;
    charVelocity = Vector3(0.f, kGroundStick, 0.f);
    // Not grounded, so the first standing check after the climb raises OnEnterGround.
    isGrounded = false;
    minFallVelocity = 0.f;

    const ClimbConfig& climb = configs->ClimbConfig;
    const Vector3 position = transform().position();
    // Below the ledge's edge, at most BeginOffset.z back from the climbing point towards the body.
    const Vector3 flat = Vector3::MoveTowards(Vector3(climbingPoint.x, 0.f, climbingPoint.z),
                                              Vector3(position.x, 0.f, position.z), climb.BeginOffset.z);
    // The graphic's own height is taken off so that the visible figure starts BeginOffset.y below
    // the ledge: ledge 3, offset 1.5 and graphic 0.1 put the body at 1.4 and the graphic at 1.5.
    const float graphicHeight = graphic ? graphic->localPosition().y : 0.f;
    const Vector3 begin(flat.x, climbingPoint.y - climb.BeginOffset.y - graphicHeight, flat.z);
    OnStartClimb.Invoke();

    engine::Transform& self = transform();
    climbTween.Kill();
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::Tweens::Move(self, begin, kClimbApproachTime).SetEase(engine::Ease::Linear));
    sequence.Append(engine::Tweens::Move(self, climbingPoint, climb.TimeDo).SetEase(engine::Ease::Linear));
    sequence.SetTarget(self);
    sequence.OnComplete([this] {
        IsClimbing = false;
        OnFinishClimb.Invoke();
    });
    climbTween = sequence;
}

void SimpleCharacterController_Qv::Jump(float force) {
    IsJumping = true;
    // A fall does not weaken the jump, while a rise adds to it: with force 8, -5 becomes 8 and 3
    // becomes 11.
    charVelocity.y = std::max(charVelocity.y, 0.f) + force;
    UpdateCharacterMovement();
}

void SimpleCharacterController_Qv::UpdateMoveVelocity(Vector3 velocity) {
    charVelocity.x = velocity.x;
    charVelocity.z = velocity.z;
    // Judged by the stick, not by the velocity given, so moveMagnitude must be set before this
    // call.
    isMoving = moveMagnitude > 0.01f;
}

void SimpleCharacterController_Qv::StopMove() {
    charVelocity.x = 0.f;
    charVelocity.z = 0.f;
}

void SimpleCharacterController_Qv::SetCrouch(bool crouch) {
    if (!controller) return;
    controller->height = crouch ? crouchHeight : normalHeight;
    // Half the height keeps the capsule's bottom at the body's origin, so crouching lowers the
    // head and leaves the feet.
    controller->center = Vector3(0.f, controller->height / 2.f, 0.f);
}

void SimpleCharacterController_Qv::SetRadius(float radius) {
    if (controller) controller->radius = radius;
}

void SimpleCharacterController_Qv::SetPosition(Vector3 position, engine::Quaternion rotation) {
    OnExitPosition.Invoke();
    ResetVelocity();
    minFallVelocity = 0.f;
    if (controller) controller->SetEnabled(false);
    transform().SetPositionAndRotation(position, rotation);
    transform().SetLocalEulerAngles(0.f, transform().localEulerAngles().y, 0.f);
    if (controller) controller->SetEnabled(true);
}

void SimpleCharacterController_Qv::Deactive() {
    // False here lets the first standing check after Active raise OnEnterGround again.
    isGrounded = false;
    IsJumping = false;
    minFallVelocity = 0.f;
    if (controller) controller->SetEnabled(false);
    charVelocity.y = kGroundStick;
    OnExitPosition.Invoke();
    StopMove();
}

void SimpleCharacterController_Qv::Active() {
    if (controller) controller->SetEnabled(true);
}

void SimpleCharacterController_Qv::Move(Vector3 position, float speed, std::function<void()> finish) {
    if (controller) controller->SetEnabled(false);
    // Speed-based, so speed is units per second: 10 units at 5 take 2 seconds. The capsule is off
    // on the way and back on before finish runs.
    engine::Tweens::Move(transform(), position, speed)
        .SetSpeedBased()
        .OnComplete([this, finish = std::move(finish)] {
            if (controller) controller->SetEnabled(true);
            if (finish) finish();
        });
}

}  // namespace SCharacter
