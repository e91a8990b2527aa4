#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Data/Level/GameMode.h"
#include "game/Player/ActionType.h"
#include "game/Player/AttackType.h"
#include "game/Player/IStealer.h"
#include "game/Player/PlayerConfigBrk_Qv.h"
#include "game/Player/PlayerSoundConfigBrk_Qv.h"

namespace engine {
class InputAction;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace SimpleCharacter {
class CharacterJumpQx;
class CharacterMove3DQx;
class CharacterRotatorQx;
class CharacterControllerTriggerQx;
class LadderCheckQx;
class SimpleCharacterControllerQx;
class TPSCameraTargetQx;
}  // namespace SimpleCharacter

class CharacterMoveForce;

namespace game {

class BoosterBrk_Qv;
class CharacterAnimatorBrk_Qv;
class CharacterGraphicBrk_Qv;
class CharacterModelBrk_Qv;
class CollectableWorker;
class RollerData;
class SkinDataBrk_Qv;
class StatsListener;
class WeaponData_Qv;
class WingData_Qv;
class WorkerCollectorBrk_Qv;

// The one player of the game, on the motion template and the character rig: each mode's speed and jump
// from the saved levels, slowing, landing, the hits it takes and its actions. Its object persists across
// world loads; it does nothing until a world is current.
class PlayerBrk_Qv : public foundation::Singleton<PlayerBrk_Qv>, public IStealer {
public:
    PlayerConfigBrk_Qv::Ptr configs = std::make_shared<PlayerConfigBrk_Qv>();
    PlayerSoundConfigBrk_Qv::Ptr soundConfigs = std::make_shared<PlayerSoundConfigBrk_Qv>();
    engine::Ref<CharacterGraphicBrk_Qv> graphic;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<SimpleCharacter::SimpleCharacterControllerQx> controller;
    engine::Ref<SimpleCharacter::CharacterRotatorQx> rotator;
    engine::Ref<SimpleCharacter::CharacterControllerTriggerQx> triggerManager;
    engine::Ref<WorkerCollectorBrk_Qv> workerCollector;
    foundation::FixedCooldownTimer spinTimer{1.f};
    engine::Ref<SimpleCharacter::CharacterJumpQx> jumpAbility;
    engine::Ref<CharacterMoveForce> moveForceAbility;
    engine::Ref<SimpleCharacter::LadderCheckQx> ladderCheck;
    engine::Ref<SimpleCharacter::CharacterMove3DQx> move3DAbility;
    engine::Ref<SimpleCharacter::TPSCameraTargetQx> cameraTarget;
    engine::Ref<StatsListener> speedStats;
    engine::Ref<StatsListener> jumpStats;
    int stealZoneCount = 0;
    bool isCrouching = false;
    bool IsSpeedUp = false;
    bool IsSlowDown = false;
    bool IsDoubleJump = false;
    bool IsActivated = false;
    bool IsAlive = false;
    bool IsUsingShield = false;
    bool IsStunning = false;
    bool IsKnockedOut = false;
    float speedBonus = 0.f;
    engine::InputAction* attackAction = nullptr;  // the project's actions, owned by the input service
    engine::InputAction* dropAction = nullptr;
    engine::InputAction* teleAction = nullptr;

    // Seconds a knock-out's landing stuns, and a death lasts; both on the unscaled clock.
    static constexpr float kStunTime = 1.5f;
    static constexpr float kDieTime = 1.f;

    bool IsInStealZone() const { return stealZoneCount > 0; }
    bool IsGrounded() const;
    bool IsFlying() const { return false; }
    CharacterGraphicBrk_Qv* Graphic() const { return graphic.get(); }
    SimpleCharacter::SimpleCharacterControllerQx* Controller() const { return controller.get(); }
    SimpleCharacter::CharacterRotatorQx* Rotator_Qv() const { return rotator.get(); }
    SimpleCharacter::TPSCameraTargetQx* CameraTarget() const { return cameraTarget.get(); }
    WorkerCollectorBrk_Qv* WorkerCollector() const { return workerCollector.get(); }
    // The player's worker collector, and whether it holds a worker: null and false without a player.
    static WorkerCollectorBrk_Qv* Collector();
    static bool Carrying();
    // The shield booster has stock; the keeper and the hazards spare the player then.
    bool IsInvincible() const;
    // Holds a worker whose theft is not yet complete: the carry controls show, the spin attack waits.
    bool CarriesUnstolenWorker() const;
    bool CanAction() const;

    void UpdateData();
    void Refocus() {}

    // Speed and jump by mode, from the movement table in the source: the move speed, the jump force (and
    // writing it into the jump ability), and the speed and jump values the HUDs, shops and analytics show.
    float MoveSpeed(GameMode mode) const;
    float JumpForce(GameMode mode) const;
    void WriteJumpForce(GameMode mode);
    int SpeedValue(GameMode mode) const;
    int JumpValue(GameMode mode) const;

    // The same for the lava, jump and roller worlds by their own names.
    float BaseSpeed() const { return MoveSpeed(GameMode::LvMode); }
    float BaseSpeedWq() const { return MoveSpeed(GameMode::WqMode); }
    float BaseSpeedJv() const { return MoveSpeed(GameMode::JvMode); }
    void SyncJumpForce() { WriteJumpForce(GameMode::LvMode); }
    void BaseJump() { WriteJumpForce(GameMode::WqMode); }
    void BaseJumpJv() { WriteJumpForce(GameMode::JvMode); }
    float LavaJumpForce() const { return JumpForce(GameMode::LvMode); }
    float JumpWorldForce() const { return JumpForce(GameMode::WqMode); }
    float RollerJumpForce() const { return JumpForce(GameMode::JvMode); }
    int UpdateValueSpeed() const { return SpeedValue(GameMode::LvMode); }
    int UpdateValueSpeedWq() const { return SpeedValue(GameMode::WqMode); }
    int UpdateValueSpeedJv() const { return SpeedValue(GameMode::JvMode); }
    int UpdateValueJump() const { return JumpValue(GameMode::LvMode); }
    int UpdateValueJumpWq() const { return JumpValue(GameMode::WqMode); }
    int UpdateValueJumpJv() const { return JumpValue(GameMode::JvMode); }

    void SetSpeedUp(bool on);
    void SetSpeedDown(bool on);
    void UpdateAnimatorSpeed();
    void SetDoubleJump(bool on);
    void DoubleJump(const BoosterBrk_Qv& booster, bool active);
    void SuperJump();

    void SetCrouch(bool crouch);
    void ToggleCrouch() { SetCrouch(!isCrouching); }
    void StartClimb();
    void Look(const engine::Transform& target);
    void SetPosition(const engine::Transform& point);
    void SetPosition(engine::Vector3 position, engine::Quaternion rotation);

    // Outfit.
    void ChangeSkin(const SkinDataBrk_Qv* skin);
    void ChangeWeapon(const WeaponData_Qv* weapon);
    void ChangeWing(const WingData_Qv* wing);
    void ChangeRoller(const RollerData* roller);
    void OnChangeRollers(const RollerData* roller);

    // Actions and hits.
    void SpinAttack();
    // A timed action of the body toward `target` (none: facing as it is).
    void Action(ActionType type, const engine::Transform* target, std::function<void()> callback,
                std::function<void()> finish);
    void TryAttack();
    AttackType GetAttackType() const { return AttackType::KnockUp; }
    void KnockOut(engine::Vector3 direction, float jumpforce, float moveSpeed);
    void Die(std::function<void()> finish);
    void Revive();
    // A strike that reached him (a keeper's knock-up), a death once it is final, and a revive.
    static inline engine::Event<> OnKnockUp;
    static inline engine::Event<> OnKilled;
    static inline engine::Event<> OnRevive;
    void Push(const engine::Transform& /*target*/) {}
    void ToggleShield(bool active);
    void CheckShield();
    void EnterStealZone() { ++stealZoneCount; }
    // Leaving any steal zone completes the theft of the carried field worker.
    void ExitStealZone();

    // Carrying. The worker's grab button calls Collect once it has checked the worker is free and the
    // player's hands are empty: the player steps onto the worker and takes it on the carry slot.
    void Collect(CollectableWorker* worker);
    // A worker was taken from the field: the player's house may show its deposit tutorial and the steal
    // tutorial is over.
    static inline engine::Event<CollectableWorker&> OnCollectWorker;

    // IStealer
    int GetInstanceID() const override { return gameObject().GetInstanceID(); }
    bool CanAttack() const override { return !IsKnockedOut; }
    bool IsStealing() const override;
    void KnockUp(engine::Vector3 direction, float jumpforce, float moveSpeed) override;
    engine::Vector3 GetPosition() const override { return transform().position(); }

    // Speed curve of the lava and jump worlds by upgrade level, and the jump world's jump curve.
    static float SpeedCurve(int level);
    static float JumpCurve(int level);

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine IEWaitLoadData();
    engine::Routine IEStun();
    engine::Routine IEDie(std::function<void()> finish);
    void EnterGround(const engine::RaycastHit& hit, float minFallVelocity);
    void Jump();
    void OnChangeModel(CharacterModelBrk_Qv& model);
    void UpdateAnimationState();
    void UpdateRotation();
    void GetActionInput();
    float SlowedSpeed(int valueSpeed) const;
    CharacterAnimatorBrk_Qv* BodyAnimator() const;
    void PlayRandom(const PlayerSoundConfigBrk_Qv::Clips& clips) const;

    engine::Subscription onChangeModel;
    engine::Subscription onChangeSkin;
    engine::Subscription onChangeWeapon;
    engine::Subscription onChangeWing;
    engine::Subscription onLoadedNewWorld;
    engine::Subscription onEnterGround;
    engine::Subscription onStartJump;
    engine::Subscription onStrengthLevel;
    engine::Subscription onChangeRoller;
    engine::Subscription onChangeRollers;
};

}  // namespace game
