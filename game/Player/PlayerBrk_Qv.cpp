/*
 * Runs the player's character: each frame it turns the world's mode and the saved levels or stats
 * into speed and jump force, writes them to the movement abilities, and drives the animator and
 * the action keys. SetUp subscribes to outfit, ground and jump events, while a coroutine started
 * in Start waits for the data before dressing the body. A hit passes through shared flags:
 * KnockOut sets IsKnockedOut, landing swaps it for IsStunning, and a timer clears that. Movement,
 * animation and attacks read these flags, so a change to one of them reaches all three.
 */
#include "game/Player/PlayerBrk_Qv.h"

#include <cmath>
#include <memory>
#include <utility>

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/Camera/CharacterRotatorQx.h"
#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterJumpQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMove3DQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveForce.h"
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"
#include "character_template/Scripts/Trigger/CharacterControllerTriggerQx.h"
#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Data/GameNotice.h"
#include "game/Data/GameSound.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Booster/BoosterBrk_Qv.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/World Button/ClicktableExtension.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Player/WeaponData_Qv.h"
#include "game/Player/WingData_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "game/Roller/RollerData.h"
#include "game/Roller/StatsListener.h"
#include "publisher/Ads/AdManager.h"

namespace game {
namespace {
using engine::Quaternion;
using engine::Vector3;

// The list's own shared item behind an event's plain pointer, so the body keeps it alive.
template <typename T>
std::shared_ptr<const T> Shared(const std::shared_ptr<ListShopDataBrk_Qv>& list, const T* item) {
    // Matches by address, so an item from outside this list gives null, and so does an entry that
    // is not a T, through the dynamic cast.
    if (!list || !item) return nullptr;
    for (const auto& entry : list->Datas) {
        if (entry.get() == item) return std::dynamic_pointer_cast<const T>(entry);
    }
    return nullptr;
}

std::shared_ptr<ListShopDataBrk_Qv> SkinList() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    return data ? data->ShopSkins : nullptr;
}
std::shared_ptr<ListShopDataBrk_Qv> RollerList() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    return data ? data->Rollers : nullptr;
}

// The saved levels; without the data manager every level is 0.
int SpeedLevel() { return DataManagerBrk_Qv::Ins() ? DataManagerBrk_Qv::Ins()->Speed() : 0; }
int SpeedWqLevel() { return DataManagerBrk_Qv::Ins() ? DataManagerBrk_Qv::Ins()->SpeedWq() : 0; }
int JumpLevel() { return DataManagerBrk_Qv::Ins() ? DataManagerBrk_Qv::Ins()->Jump() : 0; }
int JumpWqLevel() { return DataManagerBrk_Qv::Ins() ? DataManagerBrk_Qv::Ins()->JumpWq() : 0; }

// How each mode moves the player: one row a mode. The lava and jump worlds run the speed curve over a saved
// level of their own; the roller world moves and jumps by its stat upgrades, and only inside a steal zone.
enum class SpeedRule { Curve, Stats };
// ForcePlusLevel adds the level to the base force in whole numbers, Curve adds JumpCurve of the
// level, and Stats takes the stat's value while in a steal zone.
enum class JumpRule { ForcePlusLevel, Curve, Stats };
struct ModeMovement {
    GameMode mode;
    SpeedRule speed;
    int (*speedLevel)();  // the saved level the speed rule reads; none for the stats
    JumpRule jump;
    int (*jumpLevel)();
};
// A row with Curve or ForcePlusLevel must name its level function, because it is called without a
// null check; a Stats row may leave it null.
constexpr ModeMovement kMovements[] = {
    {GameMode::LvMode, SpeedRule::Curve, &SpeedLevel, JumpRule::ForcePlusLevel, &JumpLevel},
    {GameMode::WqMode, SpeedRule::Curve, &SpeedWqLevel, JumpRule::Curve, &JumpWqLevel},
    {GameMode::JvMode, SpeedRule::Stats, nullptr, JumpRule::Stats, nullptr},
};

// Null for a value outside the enumeration: such a mode moves at the base speed and writes no jump.
const ModeMovement* Movement(GameMode mode) {
    for (const ModeMovement& row : kMovements) {
        if (row.mode == mode) return &row;
    }
    return nullptr;
}

}  // namespace

// --- Creation ---

WorkerCollectorBrk_Qv* PlayerBrk_Qv::Collector() {
    const PlayerBrk_Qv* player = Ins();
    return player ? player->WorkerCollector() : nullptr;
}

bool PlayerBrk_Qv::IsGrounded() const { return controller && controller->IsGrounded(); }

bool PlayerBrk_Qv::Carrying() {
    const WorkerCollectorBrk_Qv* collector = Collector();
    return collector && collector->CollectedWorker;
}

// The callbacks capture this, so each subscription is kept in a member of the player.
void PlayerBrk_Qv::SetUp() {
    if (graphic) {
        onChangeModel =
            graphic->OnChangeModel.Subscribe([this](CharacterModelBrk_Qv& m) { OnChangeModel(m); });
    }
    IsAlive = true;
    onChangeSkin =
        DataManagerBrk_Qv::OnChangeUsingSkin.Subscribe([this](SkinDataBrk_Qv* s) { ChangeSkin(s); });
    onChangeWeapon =
        DataManagerBrk_Qv::OnChangeUsingWeapon.Subscribe([this](WeaponData_Qv* w) { ChangeWeapon(w); });
    onChangeWing = DataManagerBrk_Qv::OnChangeUsingWing.Subscribe([this](WingData_Qv* w) { ChangeWing(w); });
    if (controller) {
        onEnterGround = controller->OnEnterGround.Subscribe(
            [this](const engine::RaycastHit& hit, float v) { EnterGround(hit, v); });
    }
    if (jumpAbility) onStartJump = jumpAbility->OnStartJump.Subscribe([this] { Jump(); });
    // Two handlers share the roller event: this one changes the skates on the body, the next one
    // the speed bonus. Neither relies on the other having run.
    onChangeRoller =
        DataManagerBrk_Qv::OnChangeUsingRoller.Subscribe([this](RollerData* r) { ChangeRoller(r); });
    onChangeRollers =
        DataManagerBrk_Qv::OnChangeUsingRoller.Subscribe([this](RollerData* r) { OnChangeRollers(r); });
}

void PlayerBrk_Qv::Start() {
    StartCoroutine(IEWaitLoadData());
    attackAction = engine::Input::FindAction("Attack");
    dropAction = engine::Input::FindAction("Drop");
    teleAction = engine::Input::FindAction("Tele");
    // Puts the shield flag and the shield object in the same state from the start.
    ToggleShield(false);
}

// UpdateData needs both halves of the condition: the used skin and roller come from the data
// manager, the mode from the current world.
engine::Routine PlayerBrk_Qv::IEWaitLoadData() {
    auto ready = engine::WaitUntil([] {
        const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
        return data && data->IsLoaded && CurrentWorld::Get();
    });
    co_await ready;
    UpdateData();
}

// The model is changed before its animator controller is switched, so that the switch reaches the
// new body and not the one being replaced.
void PlayerBrk_Qv::UpdateData() {
    const GameMode mode = CurrentWorld::Mode();
    if (graphic) {
        if (auto skins = SkinList())
            graphic->ChangeModel(std::dynamic_pointer_cast<const SkinDataBrk_Qv>(skins->Using()));
        if (graphic->Model) graphic->Model->SwitchAnimatorController(mode == GameMode::JvMode);
    }
    // Stays null outside JvMode, which gives the graphic no skates and sets the bonus to 0,
    // whatever roller is saved as in use.
    std::shared_ptr<const RollerData> roller;
    if (mode == GameMode::JvMode) {
        if (auto rollers = RollerList())
            roller = std::dynamic_pointer_cast<const RollerData>(rollers->Using());
    }
    speedBonus = roller ? roller->SpeedBonus : 0.f;
    if (graphic) graphic->SetRollerSkate(std::move(roller));
    SyncJumpForce();
}

// --- Outfit ---

void PlayerBrk_Qv::ChangeSkin(const SkinDataBrk_Qv* skin) {
    // A skin that is not in the list is ignored and the body keeps its model, whereas the weapon,
    // wing and roller handlers pass the null on to the graphic.
    auto shared = Shared(SkinList(), skin);
    if (graphic && shared) graphic->ChangeModel(std::move(shared));
}

void PlayerBrk_Qv::ChangeWeapon(const WeaponData_Qv* weapon) {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (graphic) graphic->EquipWeapon(Shared(data ? data->Weapons : nullptr, weapon));
}

void PlayerBrk_Qv::ChangeWing(const WingData_Qv* wing) {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (graphic) graphic->SetWing(Shared(data ? data->Wings : nullptr, wing));
}

void PlayerBrk_Qv::ChangeRoller(const RollerData* roller) {
    if (graphic) graphic->SetRollerSkate(Shared(RollerList(), roller));
}

// No roller worn gives no bonus.
void PlayerBrk_Qv::OnChangeRollers(const RollerData* roller) {
    speedBonus = roller ? roller->SpeedBonus : 0.f;
}

void PlayerBrk_Qv::OnChangeModel(CharacterModelBrk_Qv& model) {
    // The carry slot belongs to the model, so a new model must hand over its own slot or the
    // worker would stay tied to the old body.
    if (workerCollector) workerCollector->SetNewSlot(model.StealSlot.get());
}

// --- Per frame ---

void PlayerBrk_Qv::Update() {
    // Without a world there is no mode to pick a movement rule from, so the whole frame is
    // skipped, input included.
    const auto world = CurrentWorld::Get();
    if (!world) return;

    // The switches below are rewritten from the flags each frame, so code that sets or clears a
    // flag need not restore the abilities itself. While hit, the push moves the body, and jumping
    // and ladders are off.
    const bool hit = IsKnockedOut || IsStunning;
    if (moveForceAbility) moveForceAbility->SetEnabled(hit);
    if (jumpAbility) jumpAbility->SetEnabled(!hit);
    if (ladderCheck) ladderCheck->SetEnabled(!hit);

    UpdateAnimationState();
    UpdateRotation();

    const GameMode mode = world->CurrentMode();
    // Worked out once, so the ability and the animator get the same speed this frame.
    const float speed = MoveSpeed(mode);
    WriteJumpForce(mode);

    GetActionInput();

    if (move3DAbility) move3DAbility->SetSpeed(speed);
    if (graphic) {
        // With a base speed of 10, a speed of 15 plays the clips at 1.5. A base of 0 is skipped,
        // as it cannot be divided by.
        if (configs->BaseMoveSpeed != 0)
            graphic->SetAnimatorSpeed(speed / static_cast<float>(configs->BaseMoveSpeed));
        // The ability keeps its speed while the player stands; the animator is told 0 then, so the
        // legs do not run on the spot.
        graphic->SetMoveSpeed(controller && controller->IsMoving() ? speed : 0.f);
    }
}

CharacterAnimatorBrk_Qv* PlayerBrk_Qv::BodyAnimator() const {
    if (!graphic || !graphic->Model) return nullptr;
    return graphic->Model->animator.get();
}

// A missing animator counts as free to act, so the callers must handle that case themselves, as
// SpinAttack and Action do.
bool PlayerBrk_Qv::CanAction() const {
    const CharacterAnimatorBrk_Qv* animator = BodyAnimator();
    return !animator || !animator->IsDoingAction;
}

// The order of the tests is the priority: stun, knock-out, ladder, ground, and falling for what is
// left. A stunned player standing on the ground therefore shows Dead, not Locomotion. A running
// action keeps its own state, but the carry type is updated even then.
void PlayerBrk_Qv::UpdateAnimationState() {
    CharacterAnimatorBrk_Qv* animator = BodyAnimator();
    if (!animator) return;
    if (!animator->IsDoingAction) {
        AnimationState state = AnimationState::Falling;
        if (IsStunning) {
            state = AnimationState::Dead;
        } else if (IsKnockedOut) {
            state = AnimationState::Falling;
        } else if (ladderCheck && ladderCheck->IsClimbingLadder()) {
            state = AnimationState::ClimbLadder;
        } else if (controller && controller->IsGrounded() && !controller->IsJumping()) {
            // Being grounded is not enough: a jump that has begun shows Falling even while the
            // ground test still holds.
            state = AnimationState::Locomotion;
        }
        animator->ChangeState(state);
    }
    const bool carrying = workerCollector && workerCollector->CollectedWorker;
    animator->ChangeCarryType(carrying ? CarryType::HeadCarry : CarryType::None);
}

void PlayerBrk_Qv::UpdateRotation() {
    if (!rotator || !controller) return;
    const engine::CharacterController* capsule = controller->Controller();
    // With the capsule switched off the body keeps the facing it has.
    if (capsule && !capsule->enabled()) return;
    if (ladderCheck && ladderCheck->IsClimbingLadder()) {
        // The normal points out from the ladder, so its opposite turns the body towards the rungs.
        rotator->SetTargetRotation(Quaternion::LookRotation(-ladderCheck->ladderNormal(), Vector3::up));
        return;
    }
    const Vector3 move = controller->MoveDirection();
    // A move of 0.1 or less keeps the last facing, which also spares LookRotation a zero
    // direction.
    if (move.magnitude() > 0.1f) rotator->SetTargetRotation(Quaternion::LookRotation(move, Vector3::up));
}

// --- Speed and jump ---

float PlayerBrk_Qv::SpeedCurve(int level) {
    // Three pieces that meet at their ends: a square root up to level 20, a flatter power curve up
    // to 100, then a straight line. Level 5 gives 10 * sqrt(0.25) = 5, level 20 gives 10, level
    // 100 gives 35 and level 200 gives 38. When changing one piece, move the start of the next
    // with it, or speed jumps at the border. The level must not be negative because of the root.
    const float l = static_cast<float>(level);
    if (level <= 20) return 10.f * std::sqrt(l / 20.f);
    if (level <= 100) return 10.f + 25.f * std::pow((l - 20.f) / 80.f, 0.8f);
    return 35.f + 0.03f * (l - 100.f);
}

float PlayerBrk_Qv::JumpCurve(int level) {
    // The root is scaled to level 20 but runs on to level 30: level 20 gives 25 and level 30 about
    // 30.62, close to the 30.6 where the first line starts. That line reaches 36.9 at level 60,
    // where the last one takes over, so level 100 gives 36.9 + 4.2 = 41.1.
    const float j = static_cast<float>(level);
    if (level <= 30) return 25.f * std::sqrt(j / 20.f);
    if (level <= 60) return 30.6f + 0.21f * (j - 30.f);
    return 36.9f + 0.105f * (j - 60.f);
}

// The argument is just compared; the result is one of the two configured speeds. With a slow speed
// of 5, a base of 10 and level 3, 13 is above 5 and gives 5. If base plus level is not above the
// slow speed, the base is not either, so it is returned as it is.
float PlayerBrk_Qv::SlowedSpeed(int valueSpeed) const {
    return static_cast<float>(valueSpeed > configs->BaseSlowSpeed ? configs->BaseSlowSpeed
                                                                  : configs->BaseMoveSpeed);
}

// The Stats rule returns before the slow-down test, so slowing affects the curve modes alone, and
// the roller bonus counts just inside a steal zone with stats present.
float PlayerBrk_Qv::MoveSpeed(GameMode mode) const {
    const ModeMovement* row = Movement(mode);
    const auto base = static_cast<float>(configs->BaseMoveSpeed);
    if (!row) return base;
    if (row->speed == SpeedRule::Stats)
        return IsInStealZone() && speedStats ? speedStats->value + speedBonus : base;
    const int level = row->speedLevel();
    if (IsSlowDown) return SlowedSpeed(configs->BaseMoveSpeed + level);
    // With a base of 10, level 20 runs at 10 + 10 = 20.
    return SpeedCurve(level) + base;
}

float PlayerBrk_Qv::JumpForce(GameMode mode) const {
    const ModeMovement* row = Movement(mode);
    if (!row) return configs->JumpForce;
    switch (row->jump) {
        case JumpRule::ForcePlusLevel: {
            // Whole numbers, as the lava world's jump value is shown: the doubling truncates too.
            int j = static_cast<int>(configs->JumpForce) + row->jumpLevel();
            // A force of 10 with level 2 gives 12, and the booster's 16.8 is cut to 16.
            if (IsDoubleJump) j = static_cast<int>(static_cast<float>(j) * 1.4f);
            return static_cast<float>(j);
        }
        case JumpRule::Curve: {
            const float force = configs->JumpForce + JumpCurve(row->jumpLevel());
            // The curve adds 0 or more, so the smaller value is the plain base force: slowing
            // takes away the whole gain from the levels.
            return IsSlowDown ? std::min(force, configs->JumpForce) : force;
        }
        case JumpRule::Stats:
            return IsInStealZone() && jumpStats ? jumpStats->value : configs->JumpForce;
    }
    return configs->JumpForce;
}

void PlayerBrk_Qv::WriteJumpForce(GameMode mode) {
    if (jumpAbility && Movement(mode)) jumpAbility->SetJumpForce(JumpForce(mode));
}

// Counts the level itself, not the curve, and ignores slowing and the steal zone. With a base of
// 10, level 20 gives 30 here while MoveSpeed gives 20.
int PlayerBrk_Qv::SpeedValue(GameMode mode) const {
    const ModeMovement* row = Movement(mode);
    if (!row) return 0;
    if (row->speed == SpeedRule::Stats) return speedStats ? speedStats->GetLevel() : 0;
    return configs->BaseMoveSpeed + row->speedLevel();
}

// The ForcePlusLevel value comes from JumpForce and so includes the double-jump factor; the Curve
// value adds the plain level and leaves out both the curve and slowing.
int PlayerBrk_Qv::JumpValue(GameMode mode) const {
    const ModeMovement* row = Movement(mode);
    if (!row) return 0;
    switch (row->jump) {
        case JumpRule::ForcePlusLevel:
            return static_cast<int>(JumpForce(mode));
        case JumpRule::Curve:
            return static_cast<int>(configs->JumpForce) + row->jumpLevel();
        case JumpRule::Stats:
            return jumpStats ? jumpStats->GetLevel() : 0;
    }
    return 0;
}

// --- Boosters and switches ---

void PlayerBrk_Qv::SetSpeedUp(bool on) {
    IsSpeedUp = on;
    UpdateAnimatorSpeed();
}

void PlayerBrk_Qv::SetSpeedDown(bool on) {
    IsSlowDown = on;
    UpdateAnimatorSpeed();
}

// Lets playback follow a changed speed flag at once; the next Update writes its own factor from
// MoveSpeed over it.
void PlayerBrk_Qv::UpdateAnimatorSpeed() {
    if (!graphic) return;
    const auto world = CurrentWorld::Get();
    const float speed = world && world->IsLvMode ? BaseSpeed() : BaseSpeedWq();
    // The playback speed is a factor of the base speed, as the per-frame update writes it; the raw speed
    // would play the body several times too fast until the next frame.
    const float base = configs ? static_cast<float>(configs->BaseMoveSpeed) : 0.f;
    if (base != 0.f) graphic->SetAnimatorSpeed(speed / base);
}

void PlayerBrk_Qv::SetDoubleJump(bool on) {
    IsDoubleJump = on;
    SyncJumpForce();
}

void PlayerBrk_Qv::DoubleJump(const BoosterBrk_Qv& booster, bool active) {
    if (graphic && graphic->Model) graphic->Model->SetSpring(booster.ModelTemplate, active);
}

void PlayerBrk_Qv::SuperJump() {
    if (jumpAbility) jumpAbility->SuperJump();
}

// --- Movement ---

void PlayerBrk_Qv::PlayRandom(const PlayerSoundConfigBrk_Qv::Clips& clips) const {
    GameSound::Play(foundation::ListExtension::RandomElement(clips));
}

// Falling velocity is negative, so a lower number is a harder fall, and the hard limit has to be
// tested first. With limits of -20 and -10, -25 lands hard, -12 lands normally, and -5 plays the
// landing sound without a landing animation.
void PlayerBrk_Qv::EnterGround(const engine::RaycastHit& /*hit*/, float minFallVelocity) {
    if (IsKnockedOut) {
        // The push is cleared because Update keeps the force ability on during the stun, and the
        // body would go on sliding.
        if (moveForceAbility) moveForceAbility->direction = Vector3::zero;
        IsStunning = true;
        IsKnockedOut = false;
        StartCoroutine(IEStun());
    }
    CharacterAnimatorBrk_Qv* animator = BodyAnimator();
    if (minFallVelocity <= configs->HardLandingVelocity) {
        PlayRandom(soundConfigs->hardLandingSounds);
        if (animator) animator->Landing(LandingType::Hard);
        return;
    }
    if (minFallVelocity <= configs->NormalLandingVelocity && animator) animator->Landing(LandingType::Normal);
    PlayRandom(soundConfigs->landingSounds);
}

engine::Routine PlayerBrk_Qv::IEStun() {
    co_await engine::WaitSecondsRealtime(kStunTime);
    // The next Update turns jumping and ladders back on, unless the player has been knocked out
    // again meanwhile.
    IsStunning = false;
}

void PlayerBrk_Qv::Jump() {
    PlayRandom(soundConfigs->jumpSounds);
    if (CharacterAnimatorBrk_Qv* animator = BodyAnimator()) animator->Jump();
}

void PlayerBrk_Qv::SetCrouch(bool crouch) {
    // Asking for the current state does nothing, so the animator and the controller see real
    // changes alone.
    if (isCrouching == crouch) return;
    if (CharacterAnimatorBrk_Qv* animator = BodyAnimator()) {
        animator->ChangeVehicle(crouch ? VehicleType::Crouch : VehicleType::Foot);
    }
    isCrouching = crouch;
    if (controller) controller->SetCrouch(crouch);
}

void PlayerBrk_Qv::StartClimb() {
    PlayRandom(soundConfigs->climbSounds);
    if (CharacterAnimatorBrk_Qv* animator = BodyAnimator()) animator->Climb();
    if (graphic) graphic->SetAnimatorSpeed(1.f);
}

void PlayerBrk_Qv::Look(const engine::Transform& target) {
    if (!rotator) return;
    Vector3 direction = target.position() - transform().position();
    // Height is dropped so that the body turns upright instead of tilting towards a higher or
    // lower target.
    direction.y = 0.f;
    if (direction.magnitude() <= 1e-5f) return;  // standing on the target: no way to face
    rotator->SetRotation(Quaternion::LookRotation(direction, Vector3::up));
}

void PlayerBrk_Qv::SetPosition(const engine::Transform& point) {
    SetPosition(point.position(), point.rotation());
}

// The controller places the body when there is one; otherwise the transform is moved directly. The
// rotator and the camera are updated as well, so that neither pulls the view or the body back to
// the old angle.
void PlayerBrk_Qv::SetPosition(Vector3 position, Quaternion rotation) {
    if (controller) {
        controller->SetPosition(position, rotation);
    } else {
        transform().SetPosition(position);
    }
    if (rotator) rotator->SetRotation(rotation);
    if (cameraTarget) cameraTarget->ResetAngle();
}

// --- Actions ---

bool PlayerBrk_Qv::CarriesUnstolenWorker() const {
    // True from picking a worker up until its theft is complete. It blocks the spin attack, and
    // IsStealing, KnockUp and ExitStealZone build on it.
    if (!workerCollector || !workerCollector->CollectedWorker) return false;
    return !workerCollector->CollectedWorker->BeStealed();
}

// An action that Start did not find is skipped by its null test, so its key simply does nothing.
void PlayerBrk_Qv::GetActionInput() {
    if (engine::Input::keyboardPresent() && engine::Input::GetKeyDown(engine::KeyCode::C)) {
        SetCrouch(!isCrouching);
    }
    if (attackAction && attackAction->WasPressedThisFrame()) SpinAttack();
    if (dropAction && dropAction->WasPressedThisFrame() && workerCollector) workerCollector->TryDrop();
    if (teleAction && teleAction->WasPressedThisFrame()) {
        if (auto* ads = publisher::AdManager::Ins()) {
            // The teleport waits for the ad's result, which may come much later, so the gameplay
            // manager is looked up inside the callback and not before the ad.
            ads->ShowRewardedVideo("teleport_to_base", [](bool success) {
                if (!success) return;
                if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins())
                    gameplay->WaveKillPosition();
            });
        } else {
            engine::Debug::LogWarning("[Player] no ad service; the paid teleport home is not offered");
        }
    }
    if (engine::Input::keyboardPresent() && engine::Input::GetKeyDown(engine::KeyCode::E) && triggerManager) {
        ClicktableExtension::ClickNearest(triggerManager->stayingColliders(), GetPosition());
    }
}

void PlayerBrk_Qv::SpinAttack() {
    // These tests come before the timer is asked, so a press that cannot lead to a swing does not
    // reach the cooldown.
    if (IsKnockedOut || IsStunning || CarriesUnstolenWorker() || !CanAction()) return;
    if (!spinTimer.Call()) return;
    GameSound::Play(soundConfigs->actionSounds);
    CharacterAnimatorBrk_Qv* animator = BodyAnimator();
    if (!animator) {
        spinTimer.ResetNextTime();  // no body to swing: the cooldown counts from now
        return;
    }
    // The hit test is passed as the action's callback and the cooldown reset as its finish, so the
    // wait counts from the end of the swing, not from the key press. Both are bound weakly because
    // they run later, when the player may be gone.
    animator->Action(ActionType::Attack, nullptr, engine::WeakBind(this, &PlayerBrk_Qv::TryAttack),
                     engine::WeakBind(this, [](PlayerBrk_Qv& self) { self.spinTimer.ResetNextTime(); }));
}

// While another action runs, or without a body animator, neither callback is called, so a caller
// must not rely on finish to release something.
void PlayerBrk_Qv::Action(ActionType type, const engine::Transform* target, std::function<void()> callback,
                          std::function<void()> finish) {
    if (!CanAction()) return;
    if (target) Look(*target);
    GameSound::Play(soundConfigs->actionSounds);
    if (CharacterAnimatorBrk_Qv* animator = BodyAnimator()) {
        animator->Action(type, nullptr, std::move(callback), std::move(finish));
    }
}

// Only a held weapon hits; the swing without one is for show.
void PlayerBrk_Qv::TryAttack() {
    if (!graphic || !graphic->equipingWeapon) return;
    const WeaponData_Qv& weapon = *graphic->equipingWeapon;
    if (auto* hand = graphic->Model ? graphic->Model->HandStorage_Qv.get() : nullptr;
        hand && hand->HoldingItem) {
        hand->HoldingItem->SpawnEffect(graphic->transform());
    }
    // The sphere is centred on the player, so bots behind are hit as well as those in front;
    // colliders without a bot component are passed over.
    for (engine::Collider* hit :
         engine::Physics::OverlapSphere(GetPosition(), weapon.Range, configs->AttackLayer)) {
        if (auto* bot = hit->GetComponent<PlayerBotBrk_Qv>()) bot->BeAttacked(transform(), weapon.Force);
    }
}

// --- Hits ---

void PlayerBrk_Qv::KnockUp(Vector3 direction, float jumpforce, float moveSpeed) {
    // The worker's ID is read before KnockOut, which drops the carried worker. The analytics event
    // and OnKnockUp go out even if KnockOut then returns early, for example under a shield.
    std::string workerId = "not_have";
    if (CarriesUnstolenWorker()) workerId = workerCollector->CollectedWorker->DataID();
    GameAnalytics::LogWithMode("boss_attack_player", {{"worker_id", workerId}});
    OnKnockUp.Invoke();
    KnockOut(direction, jumpforce, moveSpeed);
}

// A player who is shielded, not alive or already in the air from a hit is left alone, so a second
// hit cannot restart the flight. The flag is cleared by EnterGround on landing, or by Revive.
void PlayerBrk_Qv::KnockOut(Vector3 direction, float jumpforce, float moveSpeed) {
    if (IsUsingShield || !IsAlive || IsKnockedOut) return;
    if (moveForceAbility) {
        // The push keeps its horizontal part; the height comes from the controller's jump below.
        moveForceAbility->direction = Vector3(direction.x, 0.f, direction.z);
        moveForceAbility->SetSpeed(moveSpeed);
    }
    GameSound::Play(soundConfigs->PunchSound);
    if (workerCollector) workerCollector->TryDrop();
    IsKnockedOut = true;
    if (controller) controller->Jump(jumpforce);
    // A swing left running would keep IsDoingAction set, and UpdateAnimationState would not show
    // the fall.
    if (CharacterAnimatorBrk_Qv* animator = BodyAnimator()) animator->CancelAction();
}

// The stun flag serves death too, as UpdateAnimationState shows Dead for it. A call during a stun
// returns at once and does not run its finish.
void PlayerBrk_Qv::Die(std::function<void()> finish) {
    if (IsStunning) return;
    IsStunning = true;
    StartCoroutine(IEDie(std::move(finish)));
}

engine::Routine PlayerBrk_Qv::IEDie(std::function<void()> finish) {
    co_await engine::WaitSecondsRealtime(kDieTime);
    // Cleared before finish runs, so the callback finds a player who can act again.
    IsStunning = false;
    if (finish) finish();
}

// The flags are reset first, so the animator leaves the dead pose before the listeners of OnRevive
// run.
void PlayerBrk_Qv::Revive() {
    IsStunning = false;
    IsKnockedOut = false;
    IsAlive = true;
    UpdateAnimationState();
    OnRevive.Invoke();
}

// Sets the flag that KnockOut tests together with the visible object; CheckShield changes the
// object alone, from the booster's quantity.
void PlayerBrk_Qv::ToggleShield(bool active) {
    IsUsingShield = active;
    if (shield) shield->SetActive(active);
}

void PlayerBrk_Qv::CheckShield() {
    if (shield) shield->SetActive(IsInvincible());
}

// A missing manager or booster counts as no shield; otherwise one booster left is enough.
bool PlayerBrk_Qv::IsInvincible() const {
    const BoosterManagerBrk_Qv* boosters = BoosterManagerBrk_Qv::Ins();
    return boosters && boosters->shieldBooster && boosters->shieldBooster->Quantity() > 0;
}

// Both halves are needed: a worker already owned, or one carried outside the zone, is no theft in
// progress.
bool PlayerBrk_Qv::IsStealing() const { return IsInStealZone() && CarriesUnstolenWorker(); }

void PlayerBrk_Qv::ExitStealZone() {
    --stealZoneCount;
    // Leaving with empty hands or with a worker already owned ends here, so the notice and the
    // sound belong to a theft completed now.
    if (!CarriesUnstolenWorker()) return;
    workerCollector->CollectedWorker->StealSuccess();
    GameNotice::Show("Take success!");
    GameSound::Play(soundConfigs->StealSuccess);
}

// --- Carrying ---

void PlayerBrk_Qv::Collect(CollectableWorker* worker) {
    if (!worker) return;
    // Read before the collector takes the worker, since hanging it on the carry slot would change
    // its position.
    const Vector3 at = worker->transform().position();
    if (controller) {
        // The player steps to the worker's spot but keeps the present facing.
        controller->SetPosition(at, transform().rotation());
    } else {
        transform().SetPosition(at);
    }
    if (workerCollector) workerCollector->Collect(worker);
    if (const auto* gameplay = GameplayManagerBrk_Qv::Ins()) {
        if (WorkerHouseBrk_Qv* house = gameplay->PlayerHouse.get()) house->CheckShowTutorial();
        if (WorldManagerBrk_Qv* world = gameplay->RoomManager.get()) world->StopStealTutorial();
    }
    // Raised last, so listeners run after the worker was handed to the collector and the tutorials
    // were updated.
    OnCollectWorker.Invoke(*worker);
}

}  // namespace game
