/*
 * Runs a bot's body: on each update the current state decides first, then animation, speed and the
 * buying timer follow. States steer it through MoveTo and the queries, and share flags such as
 * CanSteal and NeedBuy with the body. Init turns the agent on and enters patrol, so no state runs
 * before it. A knock-back cuts across all this: it drops the load, lets a tween move the transform
 * and gives the agent back only in IERecover.
 */
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Data/GameSound.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayUtilitiesBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/NavmeshAgentControllerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/PatrolStateBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/StealZoneBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CharacterAnimatorBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"

namespace game {

namespace {

constexpr float kRecoverTime = 1.5f;
constexpr float kPushSampleRange = 10.f;
// A failed mesh sample lies at infinity, so a hit farther than this from the world origin is taken
// as a miss.
constexpr float kNoSample = 99999.f;
// The capsule of a push when the bot has no agent to take its size from.
constexpr float kPushRadius = 0.5f;
constexpr float kPushHeight = 2.f;

// Null while the graphic has no model, so callers test the result before use.
CharacterAnimatorBrk_Qv* BodyAnimator(const CharacterGraphicBrk_Qv* graphic) {
    if (!graphic || !graphic->Model) return nullptr;
    return graphic->Model->animator.get();
}

}  // namespace

void PlayerBotBrk_Qv::Awake() {
    AgentController = GetComponent<NavmeshAgentControllerBrk_Qv>();
    if (graphic) {
        onChangeModel =
            graphic->OnChangeModel.Subscribe([this](CharacterModelBrk_Qv& m) { OnChangeModel(m); });
    }
    // Starts the first wait, so the wish to buy comes after a random delay and not on the first
    // update.
    BuyTimer.ResetNextTime();
}

void PlayerBotBrk_Qv::Init(engine::Vector3 position) {
    resetPositionTimer.ResetNextTime();
    if (AgentController) {
        // The agent must be on before SetPosition, which ignores a disabled one.
        AgentController->Active(true);
        AgentController->SetPosition(position);
    }
    stateMachine.ChangeState<StealBot::PatrolStateBrk_Qv>();
    RefreshOutfit();
}

void PlayerBotBrk_Qv::SetHouse(WorkerHouseBrk_Qv* house) { House = house; }

void PlayerBotBrk_Qv::SetName(const std::string& name) {
    Name = name;
    if (nameText) nameText->text = name;
}

void PlayerBotBrk_Qv::RefreshOutfit() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!graphic || !data || !data->ShopSkins) return;
    auto skin = std::dynamic_pointer_cast<SkinDataBrk_Qv>(
        foundation::ListExtension::RandomElement(data->ShopSkins->Datas));
    // A pick that is not a skin leaves the current model in place.
    if (skin) graphic->ChangeModel(std::move(skin));
}

void PlayerBotBrk_Qv::OnChangeModel(CharacterModelBrk_Qv& model) {
    // The carry slot belongs to the model, so the collector has to be pointed at the new model's
    // slot.
    if (workerCollector) workerCollector->SetNewSlot(model.StealSlot.get());
    // Rolled again on each model change, so a new outfit can also change the bot's pace.
    SpeedBot = static_cast<float>(engine::Random::Range(7, 30));
}

void PlayerBotBrk_Qv::Update() {
    if (foundation::BaseState<PlayerBotBrk_Qv>* state = stateMachine.CurrentState) state->HandleLogic();
    // HandleLogic may have switched states, so the pointer is fetched again instead of reusing the
    // one above.
    if (foundation::BaseState<PlayerBotBrk_Qv>* state = stateMachine.CurrentState) state->FrameUpdate();
    UpdateAnimation();
    UpdateLogic();
}

void PlayerBotBrk_Qv::UpdateAnimation() {
    CharacterAnimatorBrk_Qv* animator = BodyAnimator(graphic.get());
    // An action in progress keeps control of the animator; locomotion and carry pose wait until it
    // is done.
    if (!animator || animator->IsDoingAction) return;
    animator->ChangeState(GetAnimationState());
    if (graphic && AgentController) graphic->SetMoveSpeed(AgentController->SpeedPercent());
    animator->ChangeCarryType(GetCarryType());
}

void PlayerBotBrk_Qv::UpdateLogic() {
    if (AgentController) {
        AgentController->SetSpeed(GetSpeed());
        // Keeps the animation in step with the pace: a speed of 7 over a base of 10 plays at 0.7.
        // A zero base is skipped to avoid dividing by it.
        if (graphic && BaseSpeed != 0.f) graphic->SetAnimatorSpeed(GetSpeed() / BaseSpeed);
    }
    if (BuyTimer.CanCall()) {
        BuyTimer.ResetNextTime();
        // The wish stays raised until CompleteBuy or a knock-back clears it, even if the timer
        // fires again meanwhile.
        NeedBuy = true;
    }
}

WorkerBrk_Qv* PlayerBotBrk_Qv::CarriedWorker() const {
    if (!workerCollector) return nullptr;
    // Casting a null pointer gives null, so empty hands and a load of another type both read as no
    // worker.
    return dynamic_cast<WorkerBrk_Qv*>(workerCollector->CollectedWorker.get());
}

float PlayerBotBrk_Qv::GetSpeed() const {
    const WorkerBrk_Qv* worker = CarriedWorker();
    // A carried worker that still has a CurrentSlot slows the bot to StealPlayerSpeed; with no
    // load, or one without a slot, it moves at its rolled speed.
    return worker && worker->CurrentSlot ? StealPlayerSpeed : SpeedBot;
}

bool PlayerBotBrk_Qv::freezeAfterBreakLock() const {
    if (!House || !House->locker) return false;
    // With FreezeTime at 30, an unlock at time 100 keeps this true until 130, and NeedLockBase
    // stays false for that long.
    return engine::Time::time() < House->locker->lastUnlockTime() + FreezeTime;
}

bool PlayerBotBrk_Qv::NeedLockBase() const {
    if (DisableLockBase || freezeAfterBreakLock()) return false;
    // The bot heads home before the lock runs out: with TimeToLockBase at 5, a lock with 4 left
    // already qualifies.
    return House && House->locker && House->locker->timeLock() < TimeToLockBase;
}

bool PlayerBotBrk_Qv::CanStealPlayer() const {
    if (!CanSteal) return false;
    const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    const WorkerHouseBrk_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!house || !house->locker) return false;
    const HouseLockerBrk_Qv& locker = *house->locker;
    if (locker.IsLocked()) return false;
    // Gives the player a grace period: with TimeToSteal at 10, a house unlocked at time 100 can be
    // a target from 110 on.
    if (engine::Time::time() - locker.lastUnlockTime() < TimeToSteal) return false;
    return house->HasWorker();
}

bool PlayerBotBrk_Qv::IsStealing() const {
    const WorkerBrk_Qv* worker = CarriedWorker();
    return InStealZone && worker && !worker->BeStealed();
}

CarryType PlayerBotBrk_Qv::GetCarryType() const {
    return CarriedWorker() ? CarryType::HeadCarry : CarryType::None;
}

AnimationState PlayerBotBrk_Qv::GetAnimationState() const {
    return isKnockedOut ? AnimationState::Dead : AnimationState::Locomotion;
}

int PlayerBotBrk_Qv::GetInstanceID() const { return gameObject().GetInstanceID(); }

engine::Vector3 PlayerBotBrk_Qv::GetPosition() const { return transform().position(); }

void PlayerBotBrk_Qv::CheckResetPosition() {
    // States call this on every logic run; the timer limits it to one reset per random interval.
    if (!resetPositionTimer.CanCall()) return;
    resetPositionTimer.ResetNextTime();
    // The smoke is spawned before the warp, so it marks the place the bot leaves.
    if (smokeTemplate)
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(smokeTemplate,
                                                                           transform().position());
    if (AgentController && House && House->StartPoint)
        AgentController->SetPosition(House->StartPoint->position());
    // Runs even when the warp was skipped or ignored, so the outfit is picked anew on each reset.
    RefreshOutfit();
}

bool PlayerBotBrk_Qv::HasBuyableWorker() const {
    const WorkerGeneratorBrk_Qv* generator = WorkerGeneratorBrk_Qv::Ins();
    return generator && !generator->botBuyableWorkers.empty();
}

WorkerBrk_Qv* PlayerBotBrk_Qv::RandomBuyableWorker() const {
    const WorkerGeneratorBrk_Qv* generator = WorkerGeneratorBrk_Qv::Ins();
    if (!generator) return nullptr;
    std::vector<WorkerBrk_Qv*> free;
    for (WorkerBrk_Qv* worker : generator->botBuyableWorkers) {
        // The spawner's list can hold workers already taken, so HasBuyableWorker may be true while
        // this finds none; the buy state then goes back to patrol.
        if (worker && !worker->BeCollected) free.push_back(worker);
    }
    return foundation::ListExtension::RandomElement(free);
}

bool PlayerBotBrk_Qv::MoveTo(engine::Vector3 target, float within) {
    if (!AgentController) return false;
    AgentController->SetDestination(target);
    // The comparison is strict, so a `within` of 0 is never reached; states pass 0 to keep
    // following a point.
    return AgentController->IsReachDestination(within);
}

void PlayerBotBrk_Qv::CompleteBuy() {
    // Restarts the wait from the delivery, so time spent walking does not bring the next purchase
    // closer.
    BuyTimer.ResetNextTime();
    NeedBuy = false;
}

void PlayerBotBrk_Qv::InitTutorial() {
    if (!tutorialTemplate) return;
    auto* spawned = foundation::PoolObjects::Ins().Spawn<TutorialLine_Qv>(tutorialTemplate, &transform());
    if (!spawned) return;
    spawned->transform().SetLocalRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
    line = spawned;
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    spawned->SetTarget(player ? &player->transform() : nullptr, &transform());
}

void PlayerBotBrk_Qv::DestroyTutorial() {
    if (!line) return;
    line->Recycle();
    // Dropping the reference after recycling makes a second call do nothing, so states and
    // KnockBack can both call this freely.
    line.reset();
}

void PlayerBotBrk_Qv::OnTriggerEnter(engine::Collider& other) {
    if (other.GetComponent<StealZoneBrk_Qv>()) InStealZone = true;
}

void PlayerBotBrk_Qv::OnTriggerExit(engine::Collider& other) {
    if (!other.GetComponent<StealZoneBrk_Qv>()) return;
    InStealZone = false;
    WorkerBrk_Qv* worker = CarriedWorker();
    // Leaving the zone with a worker not yet marked BeStealed completes the taking; the buy state
    // does it directly when the pickup happens outside a zone.
    if (worker && !worker->BeStealed()) worker->StealSuccess();
}

void PlayerBotBrk_Qv::BeAttacked(const engine::Transform& attacker, float force) {
    KnockBack(GameplayUtilitiesBrk_Qv::GetPushVector(transform(), attacker), force);
}

void PlayerBotBrk_Qv::KnockUp(engine::Vector3 direction, float /*jumpforce*/, float moveSpeed) {
    // Height is removed before normalizing so that the whole push is horizontal: (3, 4, 0) becomes
    // (3, 0, 0), then (1, 0, 0). `moveSpeed` serves as the push distance.
    direction.y = 0.f;
    KnockBack(direction.normalized(), moveSpeed);
}

void PlayerBotBrk_Qv::KnockBack(engine::Vector3 direction, float distance) {
    // Hits on a bot that is already down are ignored, so they neither restart the push nor
    // lengthen the recovery.
    if (isKnockedOut) return;
    DestroyTutorial();
    CanSteal = false;
    // With the wish gone, the buy state gives up its target instead of walking on to it after
    // recovery.
    NeedBuy = false;
    GameSound::Play(punchSound);
    if (workerCollector) workerCollector->TryDrop();
    isKnockedOut = true;
    isAttacking = false;
    DelayAttackTimer.ResetNextTime();

    // Ends an earlier push first, so that two tweens never pull on the same transform.
    pushTween.Kill();
    if (CharacterAnimatorBrk_Qv* animator = BodyAnimator(graphic.get())) animator->CancelAction();
    // StopMove needs an enabled agent, so it comes before Active(false) further down.
    if (AgentController) AgentController->StopMove();
    const engine::Vector3 from = transform().position();
    const engine::NavMeshAgent* agent = AgentController ? AgentController->Agent() : nullptr;
    engine::Vector3 target = GameplayUtilitiesBrk_Qv::GetSafePushPosition(
        from, direction * distance, agent ? agent->radius : kPushRadius, agent ? agent->height : kPushHeight,
        groundLayer.value);
    engine::NavMeshHit hit;
    engine::NavMesh::SamplePosition(target, hit, kPushSampleRange, 1);
    // Without mesh near the landing point, the target from GetSafePushPosition is kept.
    if (hit.position.magnitude() <= kNoSample) target = hit.position;
    // The agent is off during the jump, otherwise it and the tween would both move the transform.
    if (AgentController) AgentController->Active(false);
    const float d = (target - from).magnitude();
    // The jump's size and time grow with the distance: a push of 5 passes 5 / 5 = 1 and 5 / 25 =
    // 0.2.
    pushTween = engine::Tweens::Jump(transform(), target, d / 5.f, 1, d / 25.f)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this] { StartCoroutine(IERecover()); });
}

engine::Routine PlayerBotBrk_Qv::IERecover() {
    // Counts real seconds from the landing, whatever the game's time scale. isKnockedOut stays set
    // meanwhile, which holds patrol and idle where they are.
    co_await engine::WaitSecondsRealtime(kRecoverTime);
    if (AgentController) AgentController->Active(true);
    isKnockedOut = false;
}

}  // namespace game
