#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Common/Pair.h"
#include "foundation/Scripts/Common/StateMachine.h"
#include "game/Gameplay/Worker/Bot/NavmeshAgentControllerBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/SquareZoneBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/BossZone.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/IStealer.h"

namespace game {

class SkinDataBrk_Qv;
class CharacterAnimatorBrk_Qv;

// The field's guard: patrols its zone at random and, while the player is inside its boss zone, chases
// and strikes him. A strike knocks the player away unless a shield is in stock, which it only ends.
class WorkerKeeperBrk_Qv : public engine::Component {
public:
    std::shared_ptr<const SkinDataBrk_Qv> skin;
    engine::Ref<CharacterGraphicBrk_Qv> graphic;
    float AttackRange = 2.f;
    foundation::Pair<float> PatrolDelayTime{2.f, 4.f};
    foundation::Pair<float> MinTimeToSleep{30.f, 60.f};
    foundation::Pair<float> WaitSleepTime{30.f, 60.f};
    foundation::Pair<float> SleepTime{5.f, 10.f};
    engine::Vector3 pushDir{0.f, 0.f, 1.f};
    float knockForce = 10.f;
    float knockSpeed = 10.f;
    engine::Ref<SquareZoneBrk_Qv> PatrolZone;
    engine::Ref<BossZone> bossZone;
    bool playerInzone = false;
    engine::Ref<engine::GameObject> sleepEffect;
    std::unique_ptr<foundation::StateMachine<WorkerKeeperBrk_Qv>> stateMachine;
    engine::Ref<NavmeshAgentControllerBrk_Qv> AgentController;
    bool IsAttacking = false;
    float LastTimeWakeUp = -1000.f;
    bool isSleeping = false;
    float nextTimeSleep = 0.f;
    float attackCooldown = 3.f;
    float nextTimeCanAttack = 0.f;

    // The current target: the player while he may be chased, else none.
    IStealer* ChaseTarget() const;
    void PlayerEnterZone(bool entered) { playerInzone = entered; }
    bool IsPlayerStealing() const;
    bool CanChaseTarget() const;
    void UpdateLogic();
    void Attack(IStealer& target);
    void CheckShowShield(int instanceID) const;
    void SetSleep(bool sleep);
    void WakeUp();
    void ResetTimeSleep();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    CharacterAnimatorBrk_Qv* BodyAnimator() const;
    void UpdateAnimation();
    void Strike(engine::Ref<engine::Component> target);
    void EndAttack();

    engine::Ref<engine::Component> chaseTarget;  // an IStealer
};

}  // namespace game
