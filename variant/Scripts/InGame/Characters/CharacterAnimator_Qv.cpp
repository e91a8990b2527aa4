/*
 * Keeps the animator's parameters in step with a smoothed move speed, a current state and at most
 * one timed action. ChangeState, ChangeVehicle and ChangeCarryType end in SwitchState, which
 * writes the state and then fires its trigger; Landing and Jump write the state and fire triggers
 * of their own. IsDoingAction is the shared gate: while it is set, SwitchState only records the
 * state, and IEAction fires the trigger for the recorded one when its time is up. The parameter
 * hashes are 0 until Awake has filled them.
 */
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace variant {

namespace {
constexpr float kLeadIn = 0.1f;  // the wind-up before the action counts as animating
constexpr float kMoveBlendRate = 5.f;
}  // namespace

void CharacterAnimator_Qv::Awake() {
    animator = GetComponent<engine::Animator>();
    eventTrigger = GetComponent<foundation::AnimationEventTrigger>();
    moveSpeedHash = engine::Animator::StringToHash("MoveSpeed");
    stateHash = engine::Animator::StringToHash("State");
    dieTypeHash = engine::Animator::StringToHash("DieType");
    changeStateHash = engine::Animator::StringToHash("ChangeState");
    landingTypeHash = engine::Animator::StringToHash("LandingType");
    landingHash = engine::Animator::StringToHash("Landing");
    vehicleTypeHash = engine::Animator::StringToHash("VehicleType");
    carryTypeHash = engine::Animator::StringToHash("CarryType");
    jumpHash = engine::Animator::StringToHash("Jump");
    climbHash = engine::Animator::StringToHash("Climb");
    actionTypeHash = engine::Animator::StringToHash("ActionType");
    actionHash = engine::Animator::StringToHash("Action");
    if (!eventTrigger) {
        engine::Debug::LogWarningFormat(
            "[CharacterAnimator] '{}' has no animation event relay; actions never hit", name());
        return;
    }
    // The relay keeps this one callback and looks up OnActionTriggered at each event, so Action
    // and CancelAction can swap or clear the hit without registering again.
    actionEvent = foundation::Observer::MakeCallback([this] {
        if (OnActionTriggered) OnActionTriggered();
    });
    startActionEvent = foundation::Observer::MakeCallback([] {});
    eventTrigger->RegisterEvent("Action", actionEvent);
    eventTrigger->RegisterEvent("StartAction", startActionEvent);
}

// The callbacks are members because unregistering needs the same objects that were registered. The
// first captures this, so it must not stay in the relay after the component is gone.
void CharacterAnimator_Qv::OnDestroy() {
    if (!eventTrigger) return;
    eventTrigger->UnregisterEvent("Action", actionEvent);
    eventTrigger->UnregisterEvent("StartAction", startActionEvent);
}

// Each call closes a share of the remaining gap. With a fixed step of 0.02 the share is 5 * 0.02 =
// 0.1, so from 0 towards 1 the speed goes to 0.1, then 0.19. The clamp stops a step above 0.2 from
// overshooting the target.
void CharacterAnimator_Qv::Update() {
    // The blend rate reads the fixed step, not the frame, so it eases alike at any frame rate setting.
    moveVect +=
        (targetMoveVect - moveVect) * engine::Mathf::Clamp01(kMoveBlendRate * engine::Time::fixedDeltaTime());
    if (animator) animator->SetFloat(moveSpeedHash, moveVect);
}

void CharacterAnimator_Qv::SetInt(int hash, int value) {
    if (animator) animator->SetInteger(hash, value);
}

// Repeats of the current state are dropped, so a caller may ask every frame without restarting the
// animation. A pending refreshState lets one repeat through and is used up by it.
void CharacterAnimator_Qv::ChangeState(AnimationState state) {
    if (state == CurrentState && !refreshState) return;
    refreshState = false;
    SwitchState(state);
}

void CharacterAnimator_Qv::SwitchState(AnimationState state) {
    engine::Debug::LogFormat("state: {}", AnimationStateName(state));
    SetState(state);
    // An action's animation must not be interrupted, so the trigger waits for the SwitchState at
    // the end of IEAction.
    if (!IsDoingAction) SetTrigger(changeStateHash);
}

void CharacterAnimator_Qv::SetState(AnimationState state) {
    CurrentState = state;
    SetInt(stateHash, static_cast<int>(state));
    // Drawn again each time Dead is set, so one character's deaths can differ.
    if (state == AnimationState::Dead) SetInt(dieTypeHash, engine::Random::Range(0, 2));
}

void CharacterAnimator_Qv::ResetAllTrigger() {
    if (!animator) return;
    for (const int hash : {landingHash, changeStateHash, jumpHash, climbHash, actionHash})
        animator->ResetTrigger(hash);
}

// A trigger stays set until a transition consumes it, so an older one left pending could fire
// after this one.
void CharacterAnimator_Qv::SetTrigger(int hash) {
    ResetAllTrigger();
    if (animator) animator->SetTrigger(hash);
}

void CharacterAnimator_Qv::ChangeVehicle(VehicleType type) {
    if (type == vehicleType) return;
    vehicleType = type;
    SetInt(vehicleTypeHash, static_cast<int>(type));
    // ChangeState would drop the unchanged state; calling SwitchState directly makes the
    // controller re-enter it with the new vehicle type.
    SwitchState(CurrentState);
}

void CharacterAnimator_Qv::ChangeCarryType(CarryType type) {
    if (type == CarryingType) return;
    CarryingType = type;
    SetInt(carryTypeHash, static_cast<int>(type));
    SwitchState(CurrentState);
}

// Refused during an action and while something is carried. The state and landing type are written
// before the trigger, so the transition finds both in place.
void CharacterAnimator_Qv::Landing(LandingType type) {
    if (IsDoingAction || CarryingType != CarryType::None) return;
    SetState(AnimationState::Locomotion);
    SetInt(landingTypeHash, static_cast<int>(type));
    SetTrigger(landingHash);
}

// Unlike Landing, this is allowed while carrying. Recording Falling here keeps a following
// ChangeState to Falling from firing a second trigger over the jump.
void CharacterAnimator_Qv::Jump() {
    if (IsDoingAction) return;
    SetState(AnimationState::Falling);
    SetTrigger(jumpHash);
}

// A refused call runs none of its three callbacks. The hit callback and the type are set before
// the trigger, so the clip cannot start with those of the previous action.
void CharacterAnimator_Qv::Action(ActionType type, Callback onStart, Callback callback, Callback finish) {
    if (IsDoingAction) return;
    OnActionTriggered = std::move(callback);
    actioningType = type;
    SetInt(actionTypeHash, static_cast<int>(type));
    SetTrigger(actionHash);
    actionRoutine = StartCoroutine(IEAction(type, std::move(onStart), std::move(finish)));
}

engine::Routine CharacterAnimator_Qv::IEAction(ActionType type, Callback onStart, Callback finish) {
    IsDoingAction = true;
    co_await engine::WaitSeconds(kLeadIn);
    if (onStart) onStart();
    IsInActionAnimation = true;
    co_await engine::WaitSeconds(std::max(ActionTimeOf(type) - kLeadIn, 0.f));
    // Both flags drop before SwitchState, which would otherwise hold back its trigger, and before
    // finish, which may then start the next action.
    IsDoingAction = false;
    IsInActionAnimation = false;
    SwitchState(CurrentState);
    if (finish) finish();
}

// Stopping the routine also skips its closing SwitchState, so refreshState is set to let the next
// ChangeState leave the action's animation even when the state is the same. Clearing the hit
// callback makes a late "Action" event do nothing.
void CharacterAnimator_Qv::CancelAction() {
    StopCoroutine(actionRoutine);
    actionRoutine = {};
    OnActionTriggered = nullptr;
    IsInActionAnimation = false;
    IsDoingAction = false;
    refreshState = true;
}

float CharacterAnimator_Qv::ActionTimeOf(ActionType type) const {
    // A negative type becomes a huge index here and so also takes the fallback. With the default
    // list, index 4 gives the longest entry, 1; an empty list gives 0.
    const auto index = static_cast<size_t>(type);
    if (index < actionTime.size()) return actionTime[index];
    return actionTime.empty() ? 0.f : *std::max_element(actionTime.begin(), actionTime.end());
}

void CharacterAnimator_Qv::SetSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void CharacterAnimator_Qv::SetUnscale(bool unscaled) {
    if (!animator) return;
    animator->updateMode = engine::AnimatorUpdateMode::Normal;
    if (unscaled) animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
}

}  // namespace variant
