/*
 * Drives a bot that walks by its navigation agent, acts through a state machine and can be knocked
 * down. Init must follow Awake: it switches the agent on and enters patrol, after which Update
 * steps the current state each frame. Once the state has run, Update refreshes the thief, the
 * random target and the wish to buy, which the states read on the next frame. A blow runs through
 * KnockBack and Push, which keep the bot knocked out and its agent off until the flight and the
 * recovery time are over.
 */
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakBind.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "foundation/Scripts/Extensions/NavmeshExtension.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"
#include "variant/Scripts/Datas/AudioConfig.h"
#include "variant/Scripts/Datas/GameConfigs_Qv.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/InGame/Characters/ActionType.h"
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"
#include "variant/Scripts/InGame/Characters/PatrolState_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/GameplayUtilities_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {

using engine::Vector3;

namespace {

constexpr int kStateInterval = 10;  // the machine's own throttle; the bot steps its states itself
// The capsule of a push when the bot has no agent to take its size from.
constexpr float kPushRadius = 0.5f;
constexpr float kPushHeight = 2.f;
const engine::Vector3 kTutorialRotation{90.f, 0.f, 0.f};

Player_Qv* ThePlayer() {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    return gameplay ? gameplay->player.get() : nullptr;
}

WorkerHouse_Qv* PlayerHouse() {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    return gameplay ? gameplay->PlayerHouse.get() : nullptr;
}

float SquaredDistance(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude(); }

}  // namespace

// --- Life ---

void PlayerBot_Qv::Awake() {
    AgentController = GetComponent<NavmeshAgentController_Qv>();
    stateMachine = std::make_unique<foundation::StateMachine<PlayerBot_Qv>>(this, kStateInterval);
    if (graphic) {
        onChangeModel = graphic->OnChangeModel.Subscribe([this](CharacterModel_Qv& m) { OnChangeModel(m); });
    }
    // Puts the first wish to buy some time after the start instead of at once.
    BuyTimer.ResetNextTime();
}

void PlayerBot_Qv::Init(Vector3 position) {
    resetPositionTimer.ResetNextTime();
    if (AgentController) {
        // Active comes first: SetPosition is ignored while the agent is off, and the controller's
        // Awake leaves it off.
        AgentController->Active(true);
        AgentController->SetPosition(position);
    } else {
        transform().SetPosition(position);
    }
    stateMachine->ChangeState<PatrolState_Qv>();
    const DataManager_Qv* data = DataManager_Qv::Ins();
    if (!graphic || !data || !data->ShopSkins) return;
    // An entry that is not a skin gives no skin: the body stays as it is.
    const auto entry = foundation::ListExtension::RandomElement(data->ShopSkins->Datas);
    if (const auto* skin = dynamic_cast<const SkinData_Qv*>(entry.get())) graphic->ChangeModel(*skin);
}

void PlayerBot_Qv::SetHouse(WorkerHouse_Qv& house) { House = house; }

void PlayerBot_Qv::SetName(const std::string& botName) {
    Name = botName;
    if (nameText) nameText->text = botName;
}

void PlayerBot_Qv::OnChangeModel(CharacterModel_Qv& model) {
    // The slot that holds a carried worker is part of the model, so a new model brings a new one.
    if (workerCollector) workerCollector->SetNewSlot(model.StealSlot.get());
}

// --- Queries ---

Player_Qv* PlayerBot_Qv::ChasePlayer() const {
    // A player stealing from this bot's house goes before a randomly picked one.
    if (stealingPlayer) return stealingPlayer.get();
    return attackingPlayer.get();
}

HouseLocker_Qv* PlayerBot_Qv::Locker() const { return House ? House->locker.get() : nullptr; }

bool PlayerBot_Qv::freezeAfterBreakLock() const {
    const HouseLocker_Qv* locker = Locker();
    // Without a paid unlock lastUnlockTime is 0, so a bot is frozen for the first FreezeTime of play too.
    const float lastUnlock = locker ? locker->lastUnlockTime : 0.f;
    return engine::Time::time() < lastUnlock + FreezeTime;
}

bool PlayerBot_Qv::NeedLockBase() const {
    const HouseLocker_Qv* locker = Locker();
    // The lock is renewed ahead of its end: with a TimeToLockBase of 5, the bot sets out once less
    // than 5 seconds are left.
    return locker && !DisableLockBase && !freezeAfterBreakLock() && locker->timeLock < TimeToLockBase;
}

bool PlayerBot_Qv::CanStealPlayer() const {
    if (!CanSteal) return false;
    const WorkerHouse_Qv* house = PlayerHouse();
    if (!house) return false;
    if (const HouseLocker_Qv* locker = house->locker.get()) {
        // An open lock is not enough: TimeToSteal must also have passed since lastUnlockTime. A
        // house without a locker skips both tests.
        if (locker->IsLocked || engine::Time::time() < locker->lastUnlockTime + TimeToSteal) return false;
    }
    return house->HasWorker();
}

bool PlayerBot_Qv::Carrying() const { return workerCollector && workerCollector->CollectedWorker; }

AnimationState PlayerBot_Qv::GetAnimationState() const {
    return isKnockedOut ? AnimationState::Dead : AnimationState::Locomotion;
}

CarryType PlayerBot_Qv::GetCarryType() const { return Carrying() ? CarryType::HeadCarry : CarryType::None; }

const std::string& PlayerBot_Qv::CurrentStateName() const { return stateMachine->CurrentStateName; }

CharacterAnimator_Qv* PlayerBot_Qv::Animator() const {
    const CharacterModel_Qv* model = graphic ? graphic->Model.get() : nullptr;
    return model ? model->animator.get() : nullptr;
}

// --- Actions of the states ---

bool PlayerBot_Qv::GoTo(Vector3 target, float distance) {
    // The order is renewed on each call, so a moving target is followed; without a controller only
    // the distance check remains.
    if (AgentController) AgentController->SetDestination(target);
    return SquaredDistance(transform().position(), target) <= distance * distance;
}

void PlayerBot_Qv::CheckResetPosition() {
    if (!resetPositionTimer.Call()) return;
    // The smoke marks the place the bot leaves, so it has to spawn before the warp.
    if (smokeTemplate)
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(smokeTemplate,
                                                                           transform().position());
    if (House && House->StartPoint) {
        if (AgentController) {
            AgentController->SetPosition(House->StartPoint->position());
        } else {
            transform().SetPosition(House->StartPoint->position());
        }
    }
}

void PlayerBot_Qv::CompleteBuy() {
    // Counts the next delay from the purchase, not from the wish that led to it.
    BuyTimer.ResetNextTime();
    NeedBuy = false;
}

void PlayerBot_Qv::InitTutorial() {
    if (!tutorialTemplate) return;
    // Returns a line from an earlier call to the pool, so the bot has at most one.
    DestroyTutorial();
    auto* spawned =
        foundation::PoolObjects::Ins().Spawn<game::TutorialLine_Qv>(tutorialTemplate, &transform());
    if (!spawned) return;
    spawned->transform().SetLocalEulerAngles(kTutorialRotation);
    Player_Qv* player = ThePlayer();
    spawned->SetTarget(player ? &player->transform() : nullptr, &transform());
    line = spawned;
}

void PlayerBot_Qv::DestroyTutorial() {
    if (line) line->Recycle();
    line.reset();
}

void PlayerBot_Qv::ShowNotify(const std::string& text) const {
    if (AppManager_Qv* app = AppManager_Qv::Ins()) app->ShowNotify(text);
}

// --- Per frame ---

void PlayerBot_Qv::Update() {
    // HandleLogic may switch states; CurrentState is read anew for FrameUpdate, which then goes to
    // the new one.
    stateMachine->CurrentState->HandleLogic();
    stateMachine->CurrentState->FrameUpdate();
    UpdateAnimation();
    // Set every frame, because the collector can gain or lose its worker between two frames.
    if (AgentController) AgentController->SetSpeed(Carrying() ? StealSpeed : BaseSpeed);
    UpdateStealTarget();
    UpdateRandomTarget();
    UpdateBuyWish();
}

void PlayerBot_Qv::UpdateAnimation() {
    CharacterAnimator_Qv* animator = Animator();
    if (!animator || animator->IsDoingAction) return;
    animator->ChangeState(GetAnimationState());
    animator->SetMoveSpeed(AgentController ? AgentController->SpeedPercent() : 0.f);
    animator->ChangeCarryType(GetCarryType());
}

void PlayerBot_Qv::UpdateStealTarget() {
    const WorkerSlot_Qv* slot = House ? House->BeStealedSlot() : nullptr;
    stealingPlayer = slot ? slot->StealingPlayer.get() : nullptr;
}

void PlayerBot_Qv::UpdateRandomTarget() {
    Player_Qv* player = ThePlayer();
    // A player who carries something or is out of range is no random target; a thief is still
    // chased through stealingPlayer.
    if (!player || player->Carrying() ||
        SquaredDistance(player->transform().position(), transform().position()) >
            RandomAttackRange * RandomAttackRange) {
        attackingPlayer.reset();
        return;
    }
    if (attackingPlayer) {
        // Once the time is up the target is dropped, and a new chase needs the timer and a lucky
        // roll again.
        if (engine::Time::time() > lastTimeChasePlayer + maxTimeChasePlayer) attackingPlayer.reset();
        return;
    }
    if (!RandomAttackTimer.Call()) return;
    // A rate below kMinRandomAttackRate is raised to it and one above 1 counts as 1; a rate of 0.5
    // lets about half the rolls through.
    const float rate = std::clamp(RandomAttackRate, kMinRandomAttackRate, 1.f);
    if (engine::Random::value() >= rate) return;
    maxTimeChasePlayer = engine::Random::Range(RandTimeChasePlayer.First, RandTimeChasePlayer.Second);
    lastTimeChasePlayer = engine::Time::time();
    attackingPlayer = player;
}

void PlayerBot_Qv::UpdateBuyWish() {
    if (engine::Time::time() <= BuyTimer.nextTime) return;
    BuyTimer.ResetNextTime();
    NeedBuy = true;
}

// --- Blows ---

void PlayerBot_Qv::KnockBack(const engine::Transform& attacker) {
    // A second blow during the flight or the recovery would restart the push, so it is ignored.
    if (isKnockedOut) return;
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    if (auto* audio = HjExtension::Audio::AudioManager::Ins();
        audio && gameplay && gameplay->configs && gameplay->configs->Audio) {
        audio->PlaySFX(gameplay->configs->Audio->Bonk);
    }
    DestroyTutorial();
    // Read before Pop takes the worker away; the callback below needs the old answer.
    const bool wasCarrying = Carrying();
    if (wasCarrying) {
        if (engine::Ref<Worker_Qv> worker = workerCollector->Pop()) {
            worker->BackToLastSlot();
            OnDropWorker.Invoke(*this, *worker);
        }
        // Ends the stealing: CanStealPlayer is false from here until CanSteal is set again.
        CanSteal = false;
    }
    isKnockedOut = true;
    // Push cancels the running action, whose end normally clears this; left true, it would block
    // later attacks.
    isAttacking = false;
    Push(attacker, engine::WeakBind(this, [wasCarrying](PlayerBot_Qv& bot) {
             bot.isKnockedOut = false;
             // Push has switched the agent on again by now, so the warp in SendHome is accepted.
             if (wasCarrying) bot.SendHome();
         }));
}

void PlayerBot_Qv::SendHome() {
    resetPositionTimer.ResetNextTime();
    if (!House || !House->StartPoint) return;
    if (AgentController) {
        AgentController->SetPosition(House->StartPoint->position());
    } else {
        transform().SetPosition(House->StartPoint->position());
    }
}

// Turns the bot to the player, halts it and hands the blow to the animator; hit knocks the player
// out and done allows the next attack.
void PlayerBot_Qv::Attack(Player_Qv& player) {
    // A knocked-out bot is lying on the ground: it has no blow to give.
    if (isKnockedOut || isAttacking) return;
    CharacterAnimator_Qv* animator = Animator();
    if (animator && animator->IsDoingAction) return;
    isAttacking = true;
    transform().SetRotation(HjExtension::TransformExtension::GetCharacterLookRotation(
        transform(), player.transform().position()));
    if (AgentController) AgentController->StopMove();
    // The player may be gone when the blow lands, so hit tests this reference before using it.
    engine::Ref<Player_Qv> target(player);
    auto hit = engine::WeakBind(this, [target](PlayerBot_Qv& bot) {
        // One blow ends a random chase; a thief stays a target as long as stealingPlayer is set.
        bot.attackingPlayer.reset();
        if (target) target->KnockOut(bot.transform());
    });
    auto done = engine::WeakBind(this, [](PlayerBot_Qv& bot) { bot.isAttacking = false; });
    if (!animator) {
        // A body without an animator lands its blow at once.
        hit();
        done();
        return;
    }
    animator->Action(ActionType::Attack, {}, hit, done);
}

// Flies the body to a walkable landing point with its agent off, waits kRecoverTime, then switches
// the agent on and calls finish.
void PlayerBot_Qv::Push(const engine::Transform& from, std::function<void()> finish) {
    // Also drops a recovery call still waiting from an earlier push, since pushTween holds either.
    pushTween.Kill();
    if (CharacterAnimator_Qv* animator = Animator()) animator->CancelAction();
    if (AgentController) AgentController->StopMove();
    const Vector3 push = GameplayUtilities_Qv::GetPushVector(transform(), from);
    const engine::NavMeshAgent* agent = AgentController ? AgentController->Agent() : nullptr;
    const Vector3 safe = GameplayUtilities_Qv::GetSafePushPosition(
        transform().position(), push, agent ? agent->radius : kPushRadius,
        agent ? agent->height : kPushHeight, groundLayer);
    // With no walkable point near the landing the bot stays where it was hit, rather than flying to a
    // point that is not there.
    const Vector3 sampled = HjExtension::NavmeshExtension::SamplePosition(safe, kPushSampleDistance);
    // A failed sample shows as a non-finite x.
    const Vector3 to = std::isfinite(sampled.x) ? sampled : transform().position();
    // Off only after StopMove, which needs a live agent; a running agent would compete with the
    // tween for the body's position.
    if (AgentController) AgentController->Active(false);
    // By speed, not by time: at 10 units a second a push of 5 lasts half a second.
    pushTween = engine::Tweens::Move(transform(), to, kPushSpeed).SetSpeedBased().SetTarget(*this);
    pushTween.OnComplete(engine::WeakBind(this, [finish = std::move(finish)](PlayerBot_Qv& bot) {
        auto recovered = engine::WeakBind(&bot, [finish](PlayerBot_Qv& b) {
            if (b.AgentController) b.AgentController->Active(true);
            if (finish) finish();
        });
        bot.pushTween = engine::Tweens::DelayedCall(kRecoverTime, recovered, true).SetTarget(bot);
    }));
}

}  // namespace variant
