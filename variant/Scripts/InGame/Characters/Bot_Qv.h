#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/Tweens.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "foundation/Scripts/Common/StateMachine.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Map/GameplayUtilities_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"

namespace variant {

// The body of a chasing character: it notices the player through a trigger area, repeats its voice
// while it chases, steps a state machine every frame and every physics step, and is pushed away when it
// dies. A concrete bot T supplies its start-up (Init) and its own reasoning (Calculating) and makes the
// state machine in Init.
template <typename T>
class Bot_Qv : public engine::Component {
public:
    int updateInterval = 10;  // kept for the concrete bots' state machines
    float AttackRange = 1.5f;
    bool mute = false;
    engine::AudioClipPtr voiceSound;
    engine::AudioClipPtr dieSound;
    engine::LayerMask groundLayer;  // what the death push may not pass through
    engine::Ref<PlayerTriggerArea_Qv> playerTriggerArea;
    float CatchCftDistance = 0.f;
    float lastTimePlayerEnter = 0.f;
    std::unique_ptr<foundation::StateMachine<T>> stateMachine;
    engine::Ref<Player_Qv> ChasePlayer;
    engine::Ref<NavmeshAgentController_Qv> AgentController;
    engine::Ref<CharacterModel_Qv> Model;
    foundation::RandomCooldownTimer delayVoice{10.f, 15.f};
    bool IsActive = false;

    virtual void Init() = 0;
    virtual void Calculating() = 0;
    virtual void PlayerEnter(Player_Qv& player) {
        ChasePlayer = player;
        if (IsActive) StartChase();
    }
    virtual void PlayerExit(Player_Qv& /*player*/) { ChasePlayer.reset(); }
    virtual void Active() {
        IsActive = true;
        if (ChasePlayer) StartChase();
    }
    virtual void Deactive() { IsActive = false; }
    // What the body shows whenever no action plays.
    virtual AnimationState GetAnimationState() const { return AnimationState::Dead; }

    void StartChase() {
        lastTimePlayerEnter = engine::Time::time();
        delayVoice.ResetNextTime();
        PlayVoiceSound();
    }
    void PlayVoiceSound() {
        if (mute) return;
        if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(voiceSound);
    }
    void StopMove() {
        if (AgentController) AgentController->SetDestination(transform().position());
    }
    // One frame's turn towards `target`, by a straight (not spherical) blend.
    void Rotate(engine::Quaternion target) {
        transform().SetRotation(
            engine::Quaternion::Lerp(transform().rotation(), target, engine::Time::deltaTime() * 5.f));
    }
    bool IsInAttackRange(engine::Vector3 position) const {
        return engine::Vector3::Distance(transform().position(), position) < AttackRange;
    }
    bool IsPlayerInAttackRange() const {
        return ChasePlayer && IsInAttackRange(ChasePlayer->transform().position());
    }

    // Knocked away from `from`, 10 along the ground and 1 up, stopping short of what blocks the way; the
    // agent stays off after it.
    void Die(const engine::Transform& from) {
        if (Model && Model->animator) Model->animator->CancelAction();
        StopMove();
        if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(dieSound);
        const engine::Vector3 push = GameplayUtilities_Qv::GetPushVector(transform(), from);
        const engine::NavMeshAgent* agent = AgentController ? AgentController->Agent() : nullptr;
        const engine::Vector3 target =
            GetSafePushPosition(groundLayer, transform().position(), push,
                                agent ? agent->radius : kBodyRadius, agent ? agent->height : kBodyHeight);
        if (AgentController) AgentController->Active(false);
        engine::Tweens::Move(transform(), target, kPushSpeed).SetSpeedBased();
    }

    static engine::Vector3 GetSafePushPosition(engine::LayerMask layer, engine::Vector3 position,
                                               engine::Vector3 pushVector, float radius, float height) {
        return GameplayUtilities_Qv::GetSafePushPosition(position, pushVector, radius, height, layer);
    }

protected:
    void Awake() override {
        delayVoice = foundation::RandomCooldownTimer(10.f, 15.f);
        AgentController = GetComponent<NavmeshAgentController_Qv>();
        Model = GetComponentInChildren<CharacterModel_Qv>(true);
        if (!playerTriggerArea) return;
        onEnter = playerTriggerArea->OnPlayerEnterEvent.Subscribe([this](Player_Qv& p) { PlayerEnter(p); });
        onExit = playerTriggerArea->OnPlayerExitEvent.Subscribe([this](Player_Qv& p) { PlayerExit(p); });
    }
    void Start() override { Init(); }
    void Update() override {
        if (IsActive && ChasePlayer && delayVoice.Call()) PlayVoiceSound();
        if (stateMachine) {
            stateMachine->CurrentState->HandleLogic();
            stateMachine->CurrentState->FrameUpdate();
        }
        Calculating();
        CharacterAnimator_Qv* animator = Model ? Model->animator.get() : nullptr;
        if (animator && !animator->IsDoingAction) {
            animator->ChangeState(GetAnimationState());
            animator->SetMoveSpeed(AgentController ? AgentController->SpeedPercent() : 0.f);
        }
    }
    void FixedUpdate() override {
        if (stateMachine) stateMachine->CurrentState->PhysicsUpdate();
    }

private:
    static constexpr float kPushSpeed = 25.f;
    // A body without an agent is pushed as one of the usual size.
    static constexpr float kBodyRadius = 0.5f;
    static constexpr float kBodyHeight = 2.f;

    engine::Subscription onEnter;
    engine::Subscription onExit;
};

}  // namespace variant
