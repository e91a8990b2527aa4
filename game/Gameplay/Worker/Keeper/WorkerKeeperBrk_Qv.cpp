/*
 * Runs a guard that patrols, chases the player and strikes him on a cooldown. Each frame the
 * current state acts first, then the animation follows, and the target is recomputed last, so a
 * state works with the target chosen on the frame before. The zone callback only sets
 * playerInzone; IsPlayerStealing joins it with the tutorial and knock-out flags, and
 * CanChaseTarget adds the target's own CanAttack. A strike goes from Attack through the animator's
 * action to Strike, and EndAttack closes it and starts the cooldown.
 */
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Extensions/RandomExtension.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/PatrolStateBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CharacterAnimatorBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace game {

void WorkerKeeperBrk_Qv::Awake() {
    stateMachine = std::make_unique<foundation::StateMachine<WorkerKeeperBrk_Qv>>(this, 10);
    AgentController = GetComponent<NavmeshAgentControllerBrk_Qv>();
}

void WorkerKeeperBrk_Qv::Start() {
    const std::string& name = gameObject().name();
    if (!AgentController)
        engine::Debug::LogErrorFormat("[Keeper] '{}' has no agent controller; it stands still", name);
    // The zones are the scene's to wire; a keeper placed without them stands guard over nothing.
    if (!PatrolZone)
        engine::Debug::LogWarningFormat("[Keeper] '{}' has no patrol zone; it does not patrol", name);
    if (!bossZone) engine::Debug::LogWarningFormat("[Keeper] '{}' has no boss zone; it chases nobody", name);
    if (!graphic) engine::Debug::LogErrorFormat("[Keeper] '{}' has no body; its strikes never land", name);
    // The agent is activated before patrol is entered, because that state's Enter sets a
    // destination on it straight away.
    if (AgentController) AgentController->Active(true);
    stateMachine->ChangeState<Keeper::PatrolStateBrk_Qv>();
    if (graphic) graphic->ChangeModel(skin);
    if (bossZone) {
        // The zone holds this callback and may outlive the keeper, hence the weak binding. It has
        // a single slot, so if two keepers share a zone, the one started last gets the calls.
        bossZone->OnPlayerEnterZone = engine::WeakBind(this, &WorkerKeeperBrk_Qv::PlayerEnterZone);
    }
}

void WorkerKeeperBrk_Qv::Update() {
    stateMachine->CurrentState->HandleLogic();
    // CurrentState is read afresh here, since HandleLogic may just have switched states.
    stateMachine->CurrentState->FrameUpdate();
    UpdateAnimation();
    UpdateLogic();
}

CharacterAnimatorBrk_Qv* WorkerKeeperBrk_Qv::BodyAnimator() const {
    if (!graphic || !graphic->Model) return nullptr;
    return graphic->Model->animator.get();
}

void WorkerKeeperBrk_Qv::UpdateAnimation() {
    CharacterAnimatorBrk_Qv* animator = BodyAnimator();
    // A strike whose action is gone without finishing (cancelled, or its body replaced) ends here, or
    // the keeper would never strike again.
    if (IsAttacking && (!animator || !animator->IsDoingAction)) EndAttack();
    // While an action plays, the pose and speed are left alone so that walking does not replace
    // the swing. Past this line graphic is known to be set, as BodyAnimator gives null without it.
    if (!animator || animator->IsDoingAction) return;
    animator->ChangeState(isSleeping ? AnimationState::Sleeping : AnimationState::Locomotion);
    graphic->SetMoveSpeed(AgentController ? AgentController->SpeedPercent() : 0.f);
    animator->ChangeCarryType(CarryType::None);
}

// The cast gives null for an empty reference too, so having no target needs no case of its own.
IStealer* WorkerKeeperBrk_Qv::ChaseTarget() const { return dynamic_cast<IStealer*>(chaseTarget.get()); }

void WorkerKeeperBrk_Qv::UpdateLogic() {
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    // Without a room manager the target is left as it was, not cleared.
    if (!gameplay || !gameplay->RoomManager) return;
    chaseTarget = IsPlayerStealing() ? engine::Ref<engine::Component>(PlayerBrk_Qv::Ins()) : nullptr;
}

// Only the jump tutorial's flag wakes the keeper. The first deposit sets one flag for good, the steal
// flag in the lava world: a player whose first deposit was there never meets the keeper.
bool WorkerKeeperBrk_Qv::IsPlayerStealing() const {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    const bool tutorialDone = data && data->completeJumpTutorial;
    return tutorialDone && player && !player->IsKnockedOut && playerInzone;
}

bool WorkerKeeperBrk_Qv::CanChaseTarget() const {
    const IStealer* target = ChaseTarget();
    return target && target->CanAttack();
}

void WorkerKeeperBrk_Qv::Attack(IStealer& target) {
    CharacterAnimatorBrk_Qv* animator = BodyAnimator();
    // Whatever action the body is doing blocks a strike, not just an earlier attack.
    if ((animator && animator->IsDoingAction) || IsAttacking) return;
    if (engine::Time::time() < nextTimeCanAttack) return;

    // Raised before the action is handed its end callback, so nothing later in this call can
    // overwrite what EndAttack clears.
    IsAttacking = true;
    transform().SetRotation(
        HjExtension::TransformExtension::GetCharacterLookRotation(transform(), target.GetPosition()));
    if (AgentController) AgentController->StopMove();
    const AppRemoteDatasBrk_Qv* remote = AppRemoteDatasBrk_Qv::Ins();
    // With no remote data loaded, a default-constructed object supplies the flag, so its default
    // is kept in one place.
    if (remote ? remote->ShowShieldPopup : AppRemoteDatasBrk_Qv{}.ShowShieldPopup) {
        CheckShowShield(target.GetInstanceID());
    }
    if (!animator) {
        EndAttack();  // no body to swing: no hit, and the next strike waits its cooldown
        return;
    }
    // The hit comes later in the swing, so the target is kept as a component reference and cast
    // back in Strike, where a failed cast means no hit.
    engine::Ref<engine::Component> struck(dynamic_cast<engine::Component*>(&target));
    animator->Action(ActionType::Attack, nullptr,
                     engine::WeakBind(this, [struck](WorkerKeeperBrk_Qv& self) { self.Strike(struck); }),
                     engine::WeakBind(this, &WorkerKeeperBrk_Qv::EndAttack));
}

void WorkerKeeperBrk_Qv::Strike(engine::Ref<engine::Component> target) {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    // Invincibility is read at the moment of the hit, so one that begins during the swing still
    // counts. It costs the shield and the knock-up is skipped.
    if (player && player->IsInvincible()) {
        if (BoosterManagerBrk_Qv* boosters = BoosterManagerBrk_Qv::Ins()) boosters->RemoveShield();
        return;
    }
    if (auto* stealer = dynamic_cast<IStealer*>(target.get()))
        stealer->KnockUp(pushDir, knockForce, knockSpeed);
}

// Reached from the action's end callback, from Attack when there is no animator, and from
// UpdateAnimation when the action has vanished.
void WorkerKeeperBrk_Qv::EndAttack() {
    IsAttacking = false;
    // The cooldown runs from the end of the swing, not its start: with attackCooldown 3, a swing
    // that ends at 12 s lets the next begin at 15 s.
    nextTimeCanAttack = engine::Time::time() + attackCooldown;
}

void WorkerKeeperBrk_Qv::CheckShowShield(int instanceID) const {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    // The shield is offered only when the target is the player himself, and then only while he
    // carries a worker whose theft is not yet complete.
    if (!player || player->GetInstanceID() != instanceID) return;
    const WorkerCollectorBrk_Qv* collector = player->WorkerCollector();
    if (!collector || !collector->CollectedWorker || collector->CollectedWorker->BeStealed()) return;
    if (BoosterManagerBrk_Qv* boosters = BoosterManagerBrk_Qv::Ins()) boosters->ShowShield();
}

void WorkerKeeperBrk_Qv::SetSleep(bool sleep) {
    if (sleepEffect) sleepEffect->SetActive(sleep);
    isSleeping = sleep;
}

// Only stamps the time; the sleep state acts on it in its next HandleLogic.
void WorkerKeeperBrk_Qv::WakeUp() { LastTimeWakeUp = engine::Time::time(); }

void WorkerKeeperBrk_Qv::ResetTimeSleep() {
    nextTimeSleep = engine::Time::time() + foundation::RandomExtension::Random(WaitSleepTime);
}

}  // namespace game
