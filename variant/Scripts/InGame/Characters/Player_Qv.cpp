/*
 * Runs the player's body: it turns input into movement, jumps and spin attacks, and picks the
 * animation that fits the result. Movement input arrives by event and only sets a velocity and a
 * facing; Update then drives the mover each frame and reads back whether he is grounded. The
 * mover's own events lead to landing and climbing. The jump count, the flags IsActivated, IsAlive
 * and IsKnockedOut, and the animator's running action decide which of these steps go ahead.
 */
#include "variant/Scripts/InGame/Characters/Player_Qv.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "foundation/Scripts/Extensions/NavmeshExtension.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"
#include "game/Data/GameSound.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "variant/Scripts/Datas/AudioConfig.h"
#include "variant/Scripts/Datas/GameConfigs_Qv.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/Datas/VehicleData_Qv.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"
#include "variant/Scripts/InGame/Characters/IGroundObject_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerConfigDatas.h"
#include "variant/Scripts/InGame/Characters/Rotator_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"
#include "variant/Scripts/InGame/Map/GameplayUtilities_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"

namespace variant {

using engine::Quaternion;
using engine::Vector3;
using HjExtension::GUI::GUIController;

namespace {

void PlayRandom(const PlayerSoundConfig_Qv::Clips& clips) {
    game::GameSound::Play(foundation::ListExtension::RandomElement(clips));
}

// The horizontal part of a vector, normalised; zero for one too short to point anywhere.
Vector3 FlatDirection(Vector3 v) {
    v.y = 0.f;
    // Dividing by so small a length would blow rounding noise up into a direction.
    return v.magnitude() <= 1e-5f ? Vector3::zero : v.normalized();
}

}  // namespace

// --- Creation ---

void Player_Qv::Awake() {
    if (graphic) {
        onDestroyOldModel = graphic->OnDestroyOldModel.Subscribe([] {});
        // Hooked before Start can lead to the first skin, since each new model brings its own
        // carry slot and the collector has to be given it.
        onChangeModel = graphic->OnChangeModel.Subscribe([this](CharacterModel_Qv& m) { OnChangeModel(m); });
    }
    // Relays the player's own count to a static event, so a listener needs no reference to him.
    onJumpCount = jumpCountVar.OnChangeValue.Subscribe([](int count) { OnUpdateJumpCount.Invoke(count); });
    IsAlive = true;
    onMoveInput = foundation::ControlPositionJoyStick::OnChangeMoveInput.Subscribe(
        [this](engine::Vector2 input) { OnChangeMovementInput(input); });
    // Touch drags reach the pivot once the variant's touch panel raises them.
    onChangeSkin =
        DataManager_Qv::OnChangeUsingSkin.Subscribe([this](SkinData_Qv* skin) { ChangeSkin(skin); });
    if (mover) {
        onEnterGround = mover->OnEnterGround.Subscribe(
            [this](const engine::RaycastHit& hit, float velocity) { EnterGround(hit, velocity); });
        onStartClimb = mover->OnStartClimb.Subscribe([this] { StartClimb(); });
        onFinishClimb = mover->OnFinishClimb.Subscribe([this] { EndClimb(); });
    } else {
        engine::Debug::LogErrorFormat("[Player] '{}' has no controller; it stands still", name());
    }
}

void Player_Qv::Start() {
    ToggleShield(false);
    StartCoroutine(IEWaitLoadData());
    jumpAction = engine::Input::FindAction("Jump");
    downAction = engine::Input::FindAction("Down");
    upAction = engine::Input::FindAction("Up");
    attackAction = engine::Input::FindAction("Attack");
}

engine::Routine Player_Qv::IEWaitLoadData() {
    // The skin in use can be asked for only once the data manager exists and has loaded; a null
    // manager counts as not yet.
    auto loaded = engine::WaitUntil([] {
        const DataManager_Qv* data = DataManager_Qv::Ins();
        return data && data->IsLoaded;
    });
    co_await loaded;
    UpdateData();
}

// --- Queries ---

bool Player_Qv::IsGrounded() const { return mover && mover->isGrounded; }

bool Player_Qv::IsFlying() const {
    return graphic && graphic->CurrentVehicle && graphic->CurrentVehicle->IsFly;
}

bool Player_Qv::Carrying() const { return workerCollector && workerCollector->CollectedWorker; }

float Player_Qv::SpeedPercent() const { return Carrying() ? configs->CarrySpeedPercent : 1.f; }

// The ladder speed is returned as it stands, so neither a boost nor a carried worker changes it.
// Elsewhere the bonuses add up first and the carry factor scales the sum: base 5, vehicle 5 and
// speed-up 10 make 20, which a factor of 0.5 turns into 10.
float Player_Qv::targetMoveSpeed() const {
    if (mover && mover->IsClimbingLadder) return configs->ClimbLadderSpeed;
    float speed = static_cast<float>(configs->BaseMoveSpeed);
    if (graphic && graphic->HasVehicle()) speed += configs->VehicleBoostSpeed;
    if (IsSpeedUp) speed += configs->BoostSpeedValue;
    return speed * SpeedPercent();
}

CharacterAnimator_Qv* Player_Qv::Animator() const {
    return graphic && graphic->Model ? graphic->Model->animator.get() : nullptr;
}

bool Player_Qv::CanAction() const {
    const CharacterAnimator_Qv* animator = Animator();
    return !(mover && mover->IsClimbing) && !(animator && animator->IsDoingAction);
}

// The order of the tests is the priority: a knock-out hides a dance, and a dance hides ladder and
// fall. IsJumping is tested beside isGrounded, so a jump shows as falling even while the mover
// still reports ground.
AnimationState Player_Qv::GetAnimationState() const {
    if (IsKnockedOut && !IsFlying()) return AnimationState::Dead;
    if (IsHappy) return AnimationState::Dance;
    if (mover && mover->IsClimbingLadder) return AnimationState::ClimbLadder;
    if (mover && (!mover->isGrounded || mover->IsJumping)) return AnimationState::Falling;
    return AnimationState::Locomotion;
}

// --- Per frame ---

void Player_Qv::Update() {
    if (rotator) rotator->UpdateRotation();
    if (mover) {
        // Looks at the flag as the last frame left it, before the next line refreshes it, so the
        // frame in which flying ends still clears the jump count.
        if (mover->IsFlying) SetJumpCount(0);
        mover->IsFlying = IsFlying();
    }
    // Stands before the early returns, so triggers are checked while he climbs or is not activated
    // too.
    if (triggerManager) triggerManager->Check();
    if (!graphic || !mover || mover->IsClimbing) return;
    // Skipping UpdateMovement holds him still, while the state still goes to the animator, so a
    // knock-out or a dance can show. The zero speed keeps the body from running on the spot.
    if (!IsActivated) {
        graphic->SetMoveSpeed(0.f);
        if (CharacterAnimator_Qv* animator = Animator()) animator->ChangeState(GetAnimationState());
        return;
    }
    mover->UpdateMovement();
    GetActionInput();
    if (IsAlive) mover->Check();
    graphic->UpdateRotation();
    // During an action the steps below wait, so its pose is not overwritten by the locomotion
    // state.
    if (const CharacterAnimator_Qv* animator = Animator(); animator && animator->IsDoingAction) return;
    if (IsAlive) {
        if (mover->isGrounded) {
            SetJumpCount(0);
        } else {
            // Leaving the ground ends a crouch; on a vehicle SetCrouch does nothing.
            SetCrouch(false);
        }
        UpdateFly();
        CheckStandingGround();
    }
    UpdateAnimationState();
}

void Player_Qv::GetActionInput() {
    using engine::Input;
    using engine::KeyCode;
    // Debug keys: a desktop always has a keyboard, so they wait for the debug shortcuts too.
    if (Input::debugShortcuts()) {
        if (Input::GetKeyDown(KeyCode::F)) {
            IsSpeedUp = !IsSpeedUp;
            UpdateAnimatorSpeed();
        }
        if (Input::GetKeyDown(KeyCode::I)) {
            IsInvisible = !IsInvisible;
            if (IsAlive && graphic) graphic->SetInvisible(IsInvisible);
        }
    }
    // Held, not pressed: the jump count alone keeps a held button to one jump a grounding.
    if (jumpAction && jumpAction->IsPressed()) Jump();
    // Held as well: the cooldown in SpinAttack spaces the swings.
    if (attackAction && attackAction->IsPressed()) SpinAttack();
}

void Player_Qv::UpdateFly() {
    // Eases towards the target chosen in the previous call, as the new one is set further down.
    // The clamp keeps a long frame from overshooting: at a lerp speed of 5, a frame of 0.1 s
    // closes half the gap, and one of 0.3 s gives 1.5, cut to 1, and closes it exactly.
    flyVelocity += (targetFlyVelocity - flyVelocity) *
                   engine::Mathf::Clamp01(configs->FlyVelocityLerpSpeed * engine::Time::deltaTime());
    // Off a flying vehicle flyVelocity goes on easing to zero, but it is not handed to the mover,
    // so it does not override an ordinary fall.
    if (!IsFlying()) {
        targetFlyVelocity = 0.f;
        return;
    }
    if (upAction && upAction->IsPressed()) {
        targetFlyVelocity = configs->BaseFlyVelocity;
    } else if (downAction && downAction->IsPressed()) {
        targetFlyVelocity = -configs->BaseFlyVelocity;
    } else {
        targetFlyVelocity = 0.f;
    }
    mover->SetFallVelocity(flyVelocity);
}

IGroundObject_Qv* Player_Qv::GroundOn(const engine::Collider* collider) {
    return collider ? collider->GetComponent<IGroundObject_Qv>() : nullptr;
}

void Player_Qv::CheckStandingGround() {
    const engine::Collider* collider = mover->StandingGroundCollider.get();
    if (!collider) return;
    IGroundObject_Qv* ground = GroundOn(collider);
    // The interface is cast across to the component that implements it. A collider without the
    // interface gives null here and so clears standingGround, while having no collider at all
    // returns above and keeps the last one.
    standingGround = dynamic_cast<engine::Component*>(ground);
    if (ground) ground->OnPlayerStanding(*this);
}

void Player_Qv::UpdateAnimationState() {
    CharacterAnimator_Qv* animator = Animator();
    if (!animator || (mover && mover->IsClimbing) || animator->IsDoingAction) return;
    // In flight the vehicle pose is all that is set; state and carry type keep their last values
    // until he is off it.
    if (IsFlying()) {
        animator->ChangeVehicle(VehicleType::Jetpack);
        return;
    }
    animator->ChangeState(GetAnimationState());
    animator->ChangeCarryType(Carrying() ? CarryType::HeadCarry : CarryType::None);
}

// --- Movement ---

void Player_Qv::OnChangeMovementInput(engine::Vector2 input) {
    if (!IsActivated || !IsAlive || !mover || !graphic) return;
    if (IsKnockedOut) {
        // Zeroed rather than ignored, so the velocity of the last input does not carry on through
        // the knock-out.
        mover->UpdateMoveVelocity(Vector3::zero);
        return;
    }
    const float x = input.x;
    // In a slide zone only the sideways part of the input counts: (0.6, 0.8) becomes (0.6, 0),
    // with a magnitude of 0.6 instead of 1.
    const float y = SlideZoneCount > 0 ? 0.f : input.y;
    mover->moveMagnitude = std::sqrt(x * x + y * y);
    const Vector3 direction = MoveDirection(x, y);
    mover->UpdateMoveVelocity(direction * targetMoveSpeed());
    // Standing still he keeps his present facing, as a zero direction gives LookRotation nothing
    // to look along.
    Quaternion facing = graphic->CurrentRotation();
    if (mover->isMoving) {
        OnMove.Invoke();
        facing = Quaternion::LookRotation(direction, Vector3::up);
    }
    // Comes after the input's facing and replaces it: in a slide zone he looks along the outside
    // force, flattened to the ground.
    if (SlideZoneCount > 0) facing = Quaternion::LookRotation(FlatDirection(mover->envForce), Vector3::up);
    graphic->SetMoveSpeed(mover->isMoving ? 1.f : 0.f);
    graphic->SetTargetRotation(facing);
}

Vector3 Player_Qv::MoveDirection(float x, float y) const {
    if (isInZone2D && plane2D) {
        // The player's offset from the plane, in the plane's own axes: its z steers him back onto it.
        const float offPlane = plane2D->InverseTransformPoint(transform().position()).z;
        // The stick's y is ignored here, and x alone moves him along the plane. The pull back
        // grows with the distance: 0.5 off the plane with x = 1 gives half a unit against forward
        // and one against right. The sum is not normalised.
        return plane2D->forward() * -offPlane - plane2D->right() * x;
    }
    // Only the camera's yaw is taken, so its tilt does not shorten the step. Without a camera the
    // yaw is 0, and stick up means world +z.
    const float yaw = _mcamera ? _mcamera->transform().eulerAngles().y : 0.f;
    Vector3 direction = Quaternion::Euler(0.f, yaw, 0.f) * Vector3(x, 0.f, y);
    direction.y = 0.f;
    return direction;
}

// --- Jumps ---

bool Player_Qv::CanJump(bool slideZoneRefuses) const {
    if (!mover || IsFlying() || mover->IsClimbingLadder) return false;
    // With a maximum of 2, counts 0 and 1 pass and 2 is refused.
    if (jumpCountVar.Value() >= maxJumpCount()) return false;
    if (!mover->IsColliderEnabled()) return false;
    // Only his own jump is refused in a slide zone; SpringJump passes false, so a spring still
    // throws him there.
    return !(slideZoneRefuses && SlideZoneCount > 0);
}

// Call it only after CanJump has passed: the mover is used here without a test.
void Player_Qv::MakeJump(float force) {
    PlayRandom(soundConfigs->jumpSounds);
    // Counted before OnJump goes out, so a listener already sees this jump included.
    SetJumpCount(jumpCountVar.Value() + 1);
    OnJump.Invoke();
    mover->Jump(force);
    if (CharacterAnimator_Qv* animator = Animator()) animator->Jump();
}

void Player_Qv::Jump() {
    if (CanJump(true)) MakeJump(JumpForce());
}

// The result tells the caller whether he was thrown; a spring obeys the jump count too, so it is
// refused once the count is used up.
bool Player_Qv::SpringJump(float force) {
    if (!CanJump(false)) return false;
    MakeJump(force);
    return true;
}

void Player_Qv::EnterGround(const engine::RaycastHit& hit, float velocity) {
    if (IsFlying()) return;
    // Cleared before the ground object is told, so one that answers the landing with a SpringJump
    // finds the full number of jumps.
    SetJumpCount(0);
    if (IGroundObject_Qv* ground = GroundOn(hit.collider.get())) {
        ground->OnPlayerLanded(*this);
        // The ground object has heard of the landing by now and may suppress the common part: the
        // OnLanded event, the sound and the landing animation.
        if (ground->IsSkipPlayerLanded(*this)) return;
    }
    OnLanded.Invoke(velocity);
    CharacterAnimator_Qv* animator = Animator();
    // The hard case is tested first, since such a velocity usually meets the normal threshold too.
    // With thresholds of -20 and -10, -25 lands hard, -12 gets the normal animation and sound, and
    // -3 only the sound.
    if (velocity <= configs->HardLandingVelocity) {
        PlayRandom(soundConfigs->hardLandingSounds);
        if (animator) animator->Landing(LandingType::Hard);
        return;
    }
    if (velocity <= configs->NormalLandingVelocity && animator) animator->Landing(LandingType::Normal);
    PlayRandom(soundConfigs->landingSounds);
}

void Player_Qv::StartClimb() {
    SetJumpCount(0);
    PlayRandom(soundConfigs->climbSounds);
    if (CharacterAnimator_Qv* animator = Animator()) animator->Climb();
    // A climb plays at normal rate even during a speed-up; EndClimb brings the speed-up rate back.
    if (graphic) graphic->SetAnimatorSpeed(1.f);
}

void Player_Qv::EndClimb() { UpdateAnimatorSpeed(); }

// --- Placing, zones, configs, skins ---

void Player_Qv::SetPosition(const engine::Transform& point) {
    // Goes out before the move, so a listener that reads his position still gets the old one.
    OnTele.Invoke();
    if (mover) {
        mover->SetPosition(point.position(), point.rotation());
    } else {
        transform().SetPositionAndRotation(point.position(), point.rotation());
    }
    if (graphic) graphic->SetRotation(point.rotation());
}

void Player_Qv::Look(const engine::Transform& target) {
    if (graphic)
        graphic->SetRotation(HjExtension::TransformExtension::GetCharacterLookRotation(transform(), target));
}

void Player_Qv::EnterZone2D(engine::Transform& plane, const engine::Transform& lookDir) {
    if (rotator) rotator->Lock(lookDir);
    plane2D = plane;
    isInZone2D = true;
}

void Player_Qv::ExitZone2D() {
    if (rotator) {
        rotator->SyncWithLockAngle();
        rotator->Unlock();
    }
    // plane2D stays set, but MoveDirection looks at it only together with this flag, so clearing
    // the flag is enough to end movement along the plane.
    isInZone2D = false;
    if (VirtualCameraController_Qv* rig = VirtualCameraController_Qv::Ins()) rig->ResetBaseViewDistance();
}

void Player_Qv::SetConfigs(const PlayerConfigDatas& datas) {
    // An empty pointer leaves the present tuning in place. The player's configs must not become
    // null, as they are read everywhere without a test.
    if (datas.PlayerConfigs) configs = datas.PlayerConfigs;
    if (mover && datas.ControllerConfigs) mover->configs = datas.ControllerConfigs;
}

void Player_Qv::UpdateData() {
    const DataManager_Qv* data = DataManager_Qv::Ins();
    const auto item = data && data->ShopSkins ? data->ShopSkins->Using() : nullptr;
    // No item in use, or one that is not a skin, leaves the body as it is.
    if (const auto* skin = dynamic_cast<const SkinData_Qv*>(item.get())) WearSkin(*skin);
}

void Player_Qv::ChangeSkin(const SkinData_Qv* skin) {
    if (skin) WearSkin(*skin);
}

void Player_Qv::WearSkin(const SkinData_Qv& skin) {
    if (!graphic) return;
    // A carried worker sits on the old body's carry slot; the pool would deactivate it with the body.
    if (skin.ModelTemplate && workerCollector) workerCollector->ClearSlot();
    // The new body is announced through OnChangeModel, which gives the collector a slot again
    // after the ClearSlot above.
    graphic->ChangeModel(skin);
}

void Player_Qv::OnChangeModel(CharacterModel_Qv& model) {
    if (workerCollector) workerCollector->SetNewSlot(model.StealSlot.get());
}

void Player_Qv::SetCrouch(bool crouch) {
    // Crouching and vehicles share one animator setting, so a crouch change on a vehicle would
    // replace its pose with Crouch or Foot.
    if (!graphic || graphic->HasVehicle()) return;
    if (CharacterAnimator_Qv* animator = Animator())
        animator->ChangeVehicle(crouch ? VehicleType::Crouch : VehicleType::Foot);
    if (mover) mover->SetCrouch(crouch);
}

void Player_Qv::UpdateAnimatorSpeed() {
    if (graphic) graphic->SetAnimatorSpeed(IsSpeedUp ? configs->SpeedUpAnimatorSpeed : 1.f);
}

// --- Actions ---

void Player_Qv::SpinAttack() {
    // In this order: the cooldown is only taken when the first two pass.
    if (Carrying() || !CanAction() || !spinTimer.Call()) return;
    game::GameSound::Play(soundConfigs->actionSounds);
    CharacterAnimator_Qv* animator = Animator();
    if (!animator) {
        spinTimer.ResetNextTime();  // no body to swing: the cooldown counts from now
        return;
    }
    // The callbacks are bound weakly, so a player destroyed in mid-swing is not called. The last
    // one restarts the cooldown when the animator calls it, so the wait counts from then and not
    // from the press.
    animator->Action(
        ActionType::Attack, [] {}, engine::WeakBind(this, &Player_Qv::TryAttack),
        engine::WeakBind(this, [](Player_Qv& p) { p.spinTimer.ResetNextTime(); }));
}

void Player_Qv::TryAttack() {
    if (attackParticle) attackParticle->Play();
    // Each collider of a bot counts: a bot with two in reach is hit twice.
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(transform().position(), configs->AttackRange, configs->AttackLayer)) {
        // A collider in the attack layer that has no bot on its object is passed over.
        if (auto* bot = collider->GetComponent<PlayerBot_Qv>()) bot->BeAttacked(transform());
    }
}

void Player_Qv::KnockOut(const engine::Transform& fromTarget) {
    // A hit during a knock-out is ignored, so pushes do not pile up and one recovery cannot cut
    // another short.
    if (IsUsingShield || !IsAlive || IsKnockedOut) return;
    if (const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
        gameplay && gameplay->configs && gameplay->configs->Audio) {
        game::GameSound::Play(gameplay->configs->Audio->Bonk);
    }
    if (Carrying()) {
        // Taken off the collector first, so the slot that takes it back finds the player's hands empty.
        engine::Ref<Worker_Qv> worker = workerCollector->Pop();
        if (worker) {
            // Read before the worker goes back to its slot, so the report does not depend on what
            // that does to its data. A worker without data is reported with an empty id.
            const std::string id = worker->Data ? worker->Data->ID : std::string();
            worker->BackToLastSlot();
            VariantAnalytics::LogWithMode("steal_worker_fail", {{"worker_id", id}});
        }
    }
    IsKnockedOut = true;
    // This callback is what ends the knock-out: first the push lands, then kKnockOutRecovery
    // passes. Until then movement input gives zero velocity and further hits are ignored.
    Push(fromTarget, engine::WeakBind(this, [](Player_Qv& p) { p.IsKnockedOut = false; }));
}

void Player_Qv::Push(const engine::Transform& target, std::function<void()> finish) {
    const Vector3 push = GameplayUtilities_Qv::GetPushVector(transform(), target);
    const engine::CharacterController* capsule = mover ? mover->controller.get() : nullptr;
    const engine::LayerMask layer = mover ? mover->configs->GroundCast.Layer : engine::LayerMask();
    // The capsule's size is passed along so the whole body fits at the target, not just its
    // centre; without a capsule, a radius of 0.5 and a height of 2 stand in.
    Vector3 to = GameplayUtilities_Qv::GetSafePushPosition(transform().position(), push,
                                                           capsule ? capsule->radius : 0.5f,
                                                           capsule ? capsule->height : 2.f, layer);
    // Off the mesh's reach the safe point itself is kept: it already stops short of walls.
    const Vector3 onMesh = HjExtension::NavmeshExtension::SamplePosition(to, kPushSampleDistance);
    if (std::isfinite(onMesh.x)) to = onMesh;
    // finish is moved into the callback because it has to outlive this call: it is needed only
    // after the move and the delay.
    auto landed = engine::WeakBind(this, [finish = std::move(finish)](Player_Qv& self) {
        if (finish) engine::Tweens::DelayedCall(kKnockOutRecovery, finish, true).SetTarget(self);
    });
    // With a mover the push takes time, and landed is handed to Move. Without one he is placed at
    // once and landed is called directly, so finish still comes after the same delay.
    if (mover) {
        mover->Move(to, kPushSpeed, std::move(landed));
    } else {
        transform().SetPosition(to);
        landed();
    }
}

void Player_Qv::ToggleShield(bool active) {
    // KnockOut tests this flag alone; the shield object is only shown or hidden, so he is
    // protected even if none is set.
    IsUsingShield = active;
    if (shield) shield->SetActive(active);
}

void Player_Qv::SetSpeedUp(bool value) {
    IsSpeedUp = value;
    UpdateAnimatorSpeed();
}

void Player_Qv::ToggleInvisible(bool active) {
    IsInvisible = active;
    // The flag is kept for a dead player too, but his body is left as it looks.
    if (IsAlive && graphic) graphic->SetInvisible(active);
}

void Player_Qv::ActiveIfAlive() {
    // Set before the test, so a dead player counts as activated as well; the camera focus and the
    // play screen are for a living one.
    IsActivated = true;
    if (!IsAlive) return;
    if (rotator) rotator->Focus(true);
    GUIController::Ins().Open<game::PlayGUI_Qv>();
}

void Player_Qv::Deactive() {
    // The flag is what stops him: Update then skips the mover, and new movement input is dropped.
    IsActivated = false;
    GUIController::Ins().Close<game::PlayGUI_Qv>();
}

}  // namespace variant
