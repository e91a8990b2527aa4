/*
 * Drives a character's capsule from three shared values: moveDirection, fallVelocity and envForce.
 * While the capsule is enabled, Update settles the vertical state, probes the ground, applies
 * gravity and notifies the ground underfoot; abilities then run and MoveStep applies the summed
 * velocity. Deactive disables the capsule, which suspends these steps until Active or SetPosition
 * enables it, though OnFinishProcess still fires.
 */
#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"

#include <algorithm>

#include "character_template/Scripts/Ground/IGroundQx.h"
#include "character_template/Scripts/Ultilities/CastExtensionQx.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"

namespace SimpleCharacter {

using engine::Vector3;

SphereCastConfig SimpleCharacterControllerQx::DefaultGroundCast() {
    SphereCastConfig cast;
    cast.Angle = Vector3(90.f, 0.f, 0.f);
    cast.Distance = 0.25f;
    cast.IgnoreTrigger = true;
    return cast;
}

Vector3 SimpleCharacterControllerQx::Velocity() const {
    return {moveDirection.x + envForce.x, fallVelocity + envForce.y, moveDirection.z + envForce.z};
}

// Works with GroundCastRadius to start the sphere just clear of the floor: for a radius of 0.5 its
// centre is 0.51 up and its radius 0.49, leaving its bottom 0.02 above the foot.
Vector3 SimpleCharacterControllerQx::GroundCastOffset() const {
    return {0.f, (controller ? controller->radius : 0.f) + 0.01f, 0.f};
}

float SimpleCharacterControllerQx::GroundCastRadius() const {
    return (controller ? controller->radius : 0.f) - 0.01f;
}

bool SimpleCharacterControllerQx::IsActivated() const { return controller && controller->enabled(); }

void SimpleCharacterControllerQx::Awake() {
    controller = GetComponent<engine::CharacterController>();
    processor = CharacterAbilityProcessorQx(*this, GetComponents<CharacterAbilityQx>());
    isGrounded = true;
    inputSubscription = foundation::ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
        [this](engine::Vector2 input) { OnChangeMovementInput(input); });
    groundCast.Radius = GroundCastRadius();
    groundCast.StartOffset = GroundCastOffset();
    if (!controller) engine::Debug::LogError(name() + ": the motion core needs a CharacterController");
}

void SimpleCharacterControllerQx::Update() {
    const float dt = engine::Time::deltaTime();
    if (IsActivated()) {
        // Runs before the ground check, because the -1 it sets on a grounded character supplies
        // the downward speed that check requires.
        RefreshState();
        CheckGround();
        ApplyGravity(dt);
        NotifyStandingGround();
    }
    processor.Process();
    OnFinishProcess.Invoke();
    // Checked again, since an ability may have disabled the capsule during the pass.
    if (IsActivated()) MoveStep(dt);
}

void SimpleCharacterControllerQx::RefreshState() {
    if (disableGravity) {
        standingGroundCollider.reset();
        minFallVelocity = 0.f;
        isGrounded = true;
        isJumping = false;
    } else if (!isGrounded) {
        minFallVelocity = std::min(minFallVelocity, fallVelocity + envForce.y);
    } else if (!isJumping && groundDistance < 0.3f) {
        fallVelocity = -1.f;  // keeps the capsule pressed to the ground
    }
}

void SimpleCharacterControllerQx::CheckGround() {
    if (disableGravity) return;
    const CastResultData result = CastExtensionQx::SphereCast(transform(), groundCast);
    // A hit alone is not enough: a character moving up counts as airborne, so a fresh jump is not
    // cancelled while the cast still reaches the floor. An envForce.y of 3 against a fallVelocity
    // of -1 gives 2, which also lifts it off.
    const bool grounded = result.IsHit && fallVelocity + envForce.y < 0.f;
    standingGroundCollider = result.IsHit ? result.Hit.collider : engine::Ref<engine::Collider>();
    if (result.IsHit) groundDistance = transform().position().y - result.Hit.point.y;
    if (grounded) {
        isJumping = false;
        // Written before EnterGround, which passes it to landing listeners as the impact velocity.
        minFallVelocity = fallVelocity + envForce.y;
        groundHitPoint = result.Hit.point;
        // isGrounded still holds the previous result here, so a landing is announced on the change
        // from air to ground and not on every grounded frame. Assigning it earlier would silence
        // landings.
        if (!isGrounded) EnterGround(result.Hit);
    }
    isGrounded = grounded;
}

void SimpleCharacterControllerQx::EnterGround(const engine::RaycastHit& hit) {
    // Landing drops the horizontal speed; abilities running later in the frame can set it anew.
    moveDirection = Vector3::zero;
    if (engine::Collider* collider = hit.collider.get()) {
        if (auto* ground = collider->gameObject().GetComponent<IGroundQx>()) {
            ground->OnCharacterLanded(*this);
            // The ground has been told of the landing by now; skipping only withholds
            // OnEnterGround.
            if (ground->IsSkipCharacterLanded(*this)) return;
        }
    }
    OnEnterGround.Invoke(hit, minFallVelocity);
}

void SimpleCharacterControllerQx::ApplyGravity(float dt) {
    if (disableGravity) return;
    // Downward is negative, so max is the speed limit: with the default 20 and -30, a fall from
    // rest reaches terminal velocity after 1.5 s.
    fallVelocity = std::max(fallVelocity - configs->Gravity * dt, configs->MinFallVelocity);
}

void SimpleCharacterControllerQx::NotifyStandingGround() {
    engine::Collider* collider = standingGroundCollider.get();
    if (!collider) return;
    if (auto* ground = collider->gameObject().GetComponent<IGroundQx>()) ground->OnCharacterStanding(*this);
}

void SimpleCharacterControllerQx::MoveStep(float dt) { controller->Move(Velocity() * dt); }

Vector3 SimpleCharacterControllerQx::EdgeSlide(float dt) const {
    if (!controller || !isGrounded) return Vector3::zero;
    Vector3 offset = transform().position() + controller->center - groundHitPoint;
    offset.y = 0.f;
    // Within this distance, 0.3 by default, the capsule counts as supported. The default
    // EdgeFallFactor of 0 makes the result zero beyond it too.
    if (offset.magnitude() <= configs->NoSlipDistance) return Vector3::zero;
    return offset * dt * configs->EdgeFallFactor;
}

void SimpleCharacterControllerQx::Jump(float force) {
    isJumping = true;
    // Downward speed is discarded but upward speed is kept: a force of 8 gives 8 from -1, and 10
    // from 2.
    fallVelocity = std::max(fallVelocity, 0.f) + force;
    // Moves at once, in addition to the step Update makes.
    if (IsActivated()) MoveStep(engine::Time::deltaTime());
}

void SimpleCharacterControllerQx::SetPosition(Vector3 position, engine::Quaternion rotation) {
    fallVelocity = 0.f;
    moveDirection = Vector3::zero;
    minFallVelocity = 0.f;
    // The capsule is off while the transform is written directly. It is enabled afterwards
    // whatever its earlier state, so this also ends a Deactive.
    if (controller) controller->SetEnabled(false);
    transform().SetPositionAndRotation(position, rotation);
    // Keeps only the local yaw, so a tilted rotation does not tip the character over.
    transform().SetLocalEulerAngles(0.f, transform().localEulerAngles().y, 0.f);
    if (controller) controller->SetEnabled(true);
}

void SimpleCharacterControllerQx::Deactive() {
    isGrounded = false;
    isJumping = false;
    minFallVelocity = 0.f;
    if (controller) controller->SetEnabled(false);
    // A small downward speed lets the first ground check after Active succeed at once, reporting a
    // gentle landing.
    fallVelocity = -1.f;
    moveDirection = Vector3::zero;
}

void SimpleCharacterControllerQx::Active() {
    if (controller) controller->SetEnabled(true);
}

void SimpleCharacterControllerQx::SetRadius(float radius) {
    if (controller) controller->radius = radius;
}

void SimpleCharacterControllerQx::SetCrouch(bool crouch) {
    if (!controller) return;
    controller->height = crouch ? configs->CrouchHeight : configs->NormalHeight;
    // Half the height as centre keeps the foot at the transform's origin: crouching from 2 to 1
    // lowers the centre from 1 to 0.5, and the capsule shrinks from the top.
    controller->center = Vector3(0.f, controller->height * 0.5f, 0.f);
}

void SimpleCharacterControllerQx::BackToRoot() { transform().SetParent(root.get()); }

void SimpleCharacterControllerQx::ResetVelocity() {
    fallVelocity = 0.f;
    moveDirection = Vector3::zero;
}

bool SimpleCharacterControllerQx::CheckOverlapse(Vector3 point, int layerMask) const {
    if (!controller) return false;
    const float r = controller->radius;
    const float h = controller->height;
    // Shrunk at both ends so that merely touching floor or ceiling is no overlap: with radius 0.5
    // and height 2 the segment runs from 0.6 to 1.4, and the tested capsule spans 0.11 to 1.89
    // above the point.
    const auto hits = engine::Physics::OverlapCapsule(
        point + Vector3(0.f, r + 0.1f, 0.f), point + Vector3(0.f, h - r - 0.1f, 0.f), r - 0.01f, layerMask);
    return std::any_of(hits.begin(), hits.end(),
                       [this](const engine::Collider* c) { return c != controller.get(); });
}

}  // namespace SimpleCharacter
