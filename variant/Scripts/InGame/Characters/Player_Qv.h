#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "variant/Scripts/InGame/Characters/AnimationState.h"
#include "variant/Scripts/InGame/Characters/EventVariable_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerConfig_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerSoundConfig_Qv.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class InputAction;
class ParticleSystem;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace SCharacter {
class SimpleCharacterController_Qv;
}

namespace variant {

class CharacterAnimator_Qv;
class CharacterGraphic_Qv;
class CharacterModel_Qv;
class IGroundObject_Qv;
class PlayerTriggerManager_Qv;
class Rotator_Qv;
class SkinData_Qv;
class WorkerCollector_Qv;
struct PlayerConfigDatas;

// The conveyor variant's player: one component beside the single-class controller (the mover), the
// rig, the camera pivot, the trigger manager and the carry slot. Each frame it turns the pivot, checks
// the triggers, moves, reads the action buttons, lets the mover find ladders, ground and ledges and shows
// the animation state; the joystick's move event steers it between frames. It also spins to knock bots
// back, is knocked out and pushed by them (a carried worker goes back to its slot), and wears the skin in
// use. It exists for the whole run; while not activated it only idles.
class Player_Qv : public engine::Component {
public:
    PlayerConfig_Qv::Ptr configs = std::make_shared<PlayerConfig_Qv>();
    PlayerSoundConfig_Qv::Ptr soundConfigs = std::make_shared<PlayerSoundConfig_Qv>();
    engine::Ref<engine::Camera> _mcamera;  // its yaw turns the stick into a world direction
    engine::Ref<variant::CharacterGraphic_Qv> graphic;
    engine::Ref<engine::GameObject> shield;
    engine::Ref<SCharacter::SimpleCharacterController_Qv> mover;
    engine::Ref<variant::Rotator_Qv> rotator;
    engine::Ref<variant::PlayerTriggerManager_Qv> triggerManager;
    engine::Ref<variant::WorkerCollector_Qv> workerCollector;
    foundation::FixedCooldownTimer spinTimer{1.f};
    engine::Ref<engine::ParticleSystem> attackParticle;
    engine::Ref<engine::Transform> collectPoint;  // not read
    float flyVelocity = 0.f;
    float targetFlyVelocity = 0.f;
    bool isInZone2D = false;
    engine::Ref<engine::Transform> plane2D;
    engine::Ref<engine::Component> standingGround;  // the IGroundObject_Qv last stood on
    EventVariable_Qv<int> jumpCountVar;             // jumps since the last grounding
    std::string LastStandingGroundName;             // read by the death handler; nothing sets it
    int SlideZoneCount = 0;  // above 0: no vertical stick, no jumps, facing the environment force
    bool IsHappy = false;    // dances
    bool IsSpeedUp = false;
    bool DoubleJumpOn = false;
    bool IsActivated = false;  // takes input and moves
    bool IsAlive = true;
    bool IsUsingShield = false;
    bool IsInvisible = false;
    bool IsKnockedOut = false;

    engine::Event<> OnTele;         // just before a teleport
    engine::Event<float> OnLanded;  // the vertical velocity at touch-down
    // (where, whether a revive may be offered)
    engine::Event<const std::string&, bool> OnDie;

    // The project's actions, owned by the input service; looked up when the player starts.
    engine::InputAction* jumpAction = nullptr;
    engine::InputAction* downAction = nullptr;
    engine::InputAction* upAction = nullptr;
    engine::InputAction* attackAction = nullptr;

    static inline engine::Event<> OnMove;  // every steered frame while moving
    static inline engine::Event<> OnJump;
    // Every write of the jump count, also of the value it had: a grounded player raises 0 every frame.
    static inline engine::Event<int> OnUpdateJumpCount;

    // The knock-out's push: its speed, and how long after landing the player stays knocked out.
    static constexpr float kPushSpeed = 25.f;
    static constexpr float kKnockOutRecovery = 1.5f;  // real seconds
    static constexpr float kPushSampleDistance = 10.f;

    bool IsGrounded() const;
    float JumpForce() const { return configs->JumpForce; }
    int maxJumpCount() const { return DoubleJumpOn ? 2 : 1; }
    // Riding a vehicle that flies.
    bool IsFlying() const;
    float targetMoveSpeed() const;
    // The move speed's factor: the carry share while a worker is carried, else 1.
    float SpeedPercent() const;
    bool Carrying() const;
    SCharacter::SimpleCharacterController_Qv* Mover() const { return mover.get(); }
    variant::CharacterGraphic_Qv* Graphic() const { return graphic.get(); }
    variant::WorkerCollector_Qv* WorkerCollector_Qv() const { return workerCollector.get(); }
    variant::Rotator_Qv* Rotator_Qv() const { return rotator.get(); }
    // The state the body shows now, actions and climbs aside.
    AnimationState GetAnimationState() const;

    void Jump();
    // A jump of `force`, also in a slide zone; false when refused.
    bool SpringJump(float force);
    // Teleports to the point's position and rotation.
    void SetPosition(const engine::Transform& point);
    void Look(const engine::Transform& target);
    void EnterZone2D(engine::Transform& plane, const engine::Transform& lookDir);
    void ExitZone2D();
    void ResetState() { isInZone2D = false; }
    void SetConfigs(const PlayerConfigDatas& datas);
    // Puts on the skin in use.
    void UpdateData();
    void ChangeSkin(const SkinData_Qv* skin);
    void SetCrouch(bool crouch);
    void UpdateAnimatorSpeed();

    // The shield or invisibility is on.
    bool IsInvincible() const { return IsUsingShield || IsInvisible; }
    // Not in a ledge climb, and the body is free of an action.
    bool CanAction() const;
    void SpinAttack();
    // The spin's hit: every bot within reach is knocked back.
    void TryAttack();
    // A bot's blow from `fromTarget`: a carried worker goes back to its slot and the player is pushed
    // away, knocked out until shortly after landing. The shield blocks it; invisibility does not.
    void KnockOut(const engine::Transform& fromTarget);
    // Pushed away from `target`, short of walls, onto the navigation mesh; `finish` runs 1.5 real
    // seconds after landing.
    void Push(const engine::Transform& target, std::function<void()> finish);
    void ToggleShield(bool active);
    void SetSpeedUp(bool value);
    void ToggleInvisible(bool active);
    // Takes input again and opens the play screen, unless dead.
    void ActiveIfAlive();
    void Deactive();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine IEWaitLoadData();
    void OnChangeMovementInput(engine::Vector2 input);
    engine::Vector3 MoveDirection(float x, float y) const;
    void OnChangeModel(CharacterModel_Qv& model);
    void WearSkin(const SkinData_Qv& skin);
    bool CanJump(bool slideZoneRefuses) const;
    void MakeJump(float force);
    void SetJumpCount(int count) { jumpCountVar.SetValue(count); }
    void GetActionInput();
    void UpdateFly();
    void CheckStandingGround();
    void UpdateAnimationState();
    void EnterGround(const engine::RaycastHit& hit, float velocity);
    void StartClimb();
    void EndClimb();
    CharacterAnimator_Qv* Animator() const;
    static IGroundObject_Qv* GroundOn(const engine::Collider* collider);

    engine::Subscription onDestroyOldModel;
    engine::Subscription onChangeModel;
    engine::Subscription onJumpCount;
    engine::Subscription onMoveInput;
    engine::Subscription onChangeSkin;
    engine::Subscription onEnterGround;
    engine::Subscription onStartClimb;
    engine::Subscription onFinishClimb;
};

}  // namespace variant
