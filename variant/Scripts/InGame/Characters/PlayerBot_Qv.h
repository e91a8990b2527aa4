#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Common/Pair.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "foundation/Scripts/Common/StateMachine.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "variant/Scripts/InGame/Characters/AnimationState.h"
#include "variant/Scripts/InGame/Characters/CarryType.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine
namespace game {
class TutorialLine_Qv;
}

namespace variant {

class CharacterAnimator_Qv;
class CharacterGraphic_Qv;
class CharacterModel_Qv;
class HouseLocker_Qv;
class NavmeshAgentController_Qv;
class Player_Qv;
class WorkerCollector_Qv;
class WorkerData_Qv;
class WorkerHouse_Qv;
class WorkerSlot_Qv;
class Worker_Qv;

// A rival of the player, one per bot house: it walks the navigation mesh, takes conveyor workers home
// without paying, sells when its house is full, keeps its house locked, steals from the player's house
// when the room manager lets it, and attacks the player who carries off one of its workers, or at random
// when he comes near empty-handed. Its states decide (PatrolState_Qv is the hub); this body keeps the
// per-frame bookkeeping, answers the states' questions and acts: the attack, the knock-back and its push.
class PlayerBot_Qv : public foundation::RecyclableObject {
public:
    static constexpr float kRecoverTime = 1.5f;  // real seconds after a push lands
    static constexpr float kPushSpeed = 25.f;
    static constexpr float kPushSampleDistance = 10.f;
    static constexpr float kMinRandomAttackRate = 0.0001f;

    engine::LayerMask groundLayer;  // what a push may not pass through
    float AttackRange = 1.5f;
    float TimeToLockBase = 5.f;  // re-locks when less lock time is left
    float FreezeTime = 30.f;     // after the player breaks the lock: no re-lock, no attack
    bool DisableLockBase = false;
    foundation::RandomCooldownTimer BuyTimer{10.f, 20.f};
    float TimeToSteal = 10.f;  // after a paid unlock of the player's house
    foundation::RandomCooldownTimer resetPositionTimer{60.f, 120.f};
    float BaseSpeed = 5.f;
    float StealSpeed = 4.f;
    float RandomAttackRange = 5.f;
    foundation::RandomCooldownTimer RandomAttackTimer{5.f, 10.f};
    float RandomAttackRate = 0.f;  // a roll's chance, clamped to [kMinRandomAttackRate, 1]
    foundation::Pair<float> RandTimeChasePlayer{3.f, 6.f};
    foundation::Pair<float> PatrolDelayTime{2.f, 5.f};
    engine::Ref<CharacterGraphic_Qv> graphic;
    engine::Ref<WorkerCollector_Qv> workerCollector;
    engine::Prefab tutorialTemplate;  // the guide line while carrying a stolen worker
    engine::Ref<engine::TextMesh> nameText;
    engine::Prefab smokeTemplate;  // where the bot is warped away from
    float lastTimeChasePlayer = 0.f;
    float maxTimeChasePlayer = 0.f;
    engine::Ref<Player_Qv> stealingPlayer;   // carrying a worker off from this bot's house
    engine::Ref<Player_Qv> attackingPlayer;  // the random target
    engine::Ref<game::TutorialLine_Qv> line;
    std::unique_ptr<foundation::StateMachine<PlayerBot_Qv>> stateMachine;
    std::string Name;
    bool CanSteal = false;  // granted by the room manager for one steal
    bool NeedBuy = false;
    engine::Ref<WorkerHouse_Qv> House;
    engine::Ref<NavmeshAgentController_Qv> AgentController;
    bool isKnockedOut = false;
    bool isAttacking = false;
    engine::Tween pushTween;

    // A bot took a conveyor worker home; it brought a stolen worker home; a hit made it drop one.
    static inline engine::Event<PlayerBot_Qv&, const WorkerData_Qv&> OnBuyWorker;
    static inline engine::Event<PlayerBot_Qv&, const WorkerData_Qv&> OnStealWorker;
    static inline engine::Event<PlayerBot_Qv&, Worker_Qv&> OnDropWorker;

    // Life: the room manager spawns the bot, starts it at its house and names it with the house.
    void Init(engine::Vector3 position);
    void SetHouse(WorkerHouse_Qv& house);
    void SetName(const std::string& botName);

    // Queries of the states.
    Player_Qv* ChasePlayer() const;
    bool freezeAfterBreakLock() const;
    bool NeedLockBase() const;
    bool CanStealPlayer() const;
    bool Carrying() const;
    HouseLocker_Qv* Locker() const;
    AnimationState GetAnimationState() const;
    CarryType GetCarryType() const;
    // The qualified name of the current state; empty before Init.
    const std::string& CurrentStateName() const;

    // Actions of the states.
    // Heads for `target` this frame; true once within `distance` of it.
    bool GoTo(engine::Vector3 target, float distance);
    void CheckResetPosition();
    void CompleteBuy();
    void InitTutorial();
    void DestroyTutorial();
    void ShowNotify(const std::string& text) const;

    // The player's spin hit.
    void BeAttacked(const engine::Transform& attacker) { KnockBack(attacker); }
    void KnockBack(const engine::Transform& attacker);
    void Attack(Player_Qv& player);
    // Pushed away from `from` onto the mesh; `finish` runs kRecoverTime real seconds after it lands.
    void Push(const engine::Transform& from, std::function<void()> finish);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnChangeModel(CharacterModel_Qv& model);
    void UpdateAnimation();
    void UpdateStealTarget();
    void UpdateRandomTarget();
    void UpdateBuyWish();
    void SendHome();
    CharacterAnimator_Qv* Animator() const;

    engine::Subscription onChangeModel;
};

}  // namespace variant
