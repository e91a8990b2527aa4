#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Common/Pair.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "foundation/Scripts/Common/StateMachine.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Player/AnimationState.h"
#include "game/Player/CarryType.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/IStealer.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace engine {
class Collider;
}

namespace game {

class NavmeshAgentControllerBrk_Qv;
class WorkerHouseBrk_Qv;
class WorkerBrk_Qv;
class PlayerBrk_Qv;
class TutorialLine_Qv;

// A rival of the player: one per bot house. It walks the navigation mesh, buys field workers for its
// house, sells when the house runs out of room, keeps its house locked and, when the world manager lets
// it, steals from the player's house. Its states decide; this body answers their queries and acts.
class PlayerBotBrk_Qv : public foundation::RecyclableObject, public IStealer {
public:
    engine::LayerMask groundLayer;
    float attackRange = 1.5f;
    float TimeToLockBase = 5.f;
    float FreezeTime = 30.f;
    bool DisableLockBase = false;
    foundation::RandomCooldownTimer BuyTimer{10.f, 20.f};
    float TimeToSteal = 10.f;
    foundation::RandomCooldownTimer resetPositionTimer{60.f, 120.f};
    float BaseSpeed = 10.f;
    float StealSpeed = 0.f;  // not read
    float StealPlayerSpeed = 6.f;
    float RandomAttackRange = 5.f;
    foundation::RandomCooldownTimer RandomAttackTimer{5.f, 10.f};
    foundation::RandomCooldownTimer DelayAttackTimer{3.f, 5.f};
    float RandomAttackRate = 0.f;
    foundation::Pair<float> RandTimeChasePlayer{3.f, 6.f};
    foundation::Pair<float> PatrolDelayTime{2.f, 5.f};
    engine::Ref<CharacterGraphicBrk_Qv> graphic;
    engine::Ref<WorkerCollectorBrk_Qv> workerCollector;
    engine::Ref<engine::TextMesh> nameText;
    engine::Prefab smokeTemplate;
    engine::Prefab tutorialTemplate;
    engine::AudioClipPtr punchSound;
    engine::Ref<TutorialLine_Qv> line;
    float lastTimeChasePlayer = 0.f;
    float maxTimeChasePlayer = 0.f;
    engine::Ref<PlayerBrk_Qv> stealingPlayer;
    engine::Ref<PlayerBrk_Qv> attackingPlayer;
    float SpeedBot = 7.f;
    foundation::StateMachine<PlayerBotBrk_Qv> stateMachine{this, 10};
    std::string Name;
    bool CanSteal = false;
    bool NeedBuy = false;
    engine::Ref<WorkerHouseBrk_Qv> House;
    engine::Ref<NavmeshAgentControllerBrk_Qv> AgentController;
    bool isKnockedOut = false;
    bool isAttacking = false;
    bool InStealZone = false;
    engine::Tween pushTween;

    // A bot took a worker out of a slot of the player's house.
    static inline engine::Event<PlayerBotBrk_Qv&, WorkerBrk_Qv&> OnStealFromPlayer;

    // Life: the world manager spawns the bot, starts it at its house and names it once the house is filled.
    void Init(engine::Vector3 position);
    void SetHouse(WorkerHouseBrk_Qv* house);
    void SetName(const std::string& name);
    void RefreshOutfit();

    // Queries of the states.
    float GetSpeed() const;
    bool NeedLockBase() const;
    bool freezeAfterBreakLock() const;
    bool CanStealPlayer() const;
    CarryType GetCarryType() const;
    AnimationState GetAnimationState() const;
    // The worker the bot holds, or null.
    WorkerBrk_Qv* CarriedWorker() const;
    // The qualified name of the current state; empty before Init.
    const std::string& CurrentStateName() const { return stateMachine.CurrentStateName; }

    // The spawner lists field workers the bot may buy; a random one of them not yet taken, or null.
    bool HasBuyableWorker() const;
    WorkerBrk_Qv* RandomBuyableWorker() const;

    // Actions of the states.
    // Heads for `target` (ignored while the agent is off); true once strictly closer than `within`.
    bool MoveTo(engine::Vector3 target, float within);
    void CheckResetPosition();
    void CompleteBuy();
    void InitTutorial();
    void DestroyTutorial();

    // The player's weapon hit: the bot is pushed `force` metres straight away from the attacker, short of
    // any wall, and drops what it carries.
    void BeAttacked(const engine::Transform& attacker, float force);

    // IStealer
    int GetInstanceID() const override;
    bool CanAttack() const override { return !isKnockedOut; }
    bool IsStealing() const override;
    void KnockUp(engine::Vector3 direction, float jumpforce, float moveSpeed) override;
    engine::Vector3 GetPosition() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnChangeModel(CharacterModelBrk_Qv& model);
    void UpdateAnimation();
    void UpdateLogic();
    void KnockBack(engine::Vector3 direction, float distance);
    engine::Routine IERecover();

    engine::Subscription onChangeModel;
};

}  // namespace game
