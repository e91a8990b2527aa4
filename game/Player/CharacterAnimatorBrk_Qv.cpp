/*
 * Turns character states, vehicles, carrying and timed actions into animator parameters and
 * triggers. State changes write the integers first and then fire one trigger, which makes the
 * controller read them. A running action holds the state trigger back; the action routine fires it
 * at the end, with whatever state was set meanwhile. The action's length comes from a table, while
 * its hit comes from the clip's event through the relay registered in Awake.
 */
#include "game/Player/CharacterAnimatorBrk_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

namespace {
constexpr float kLeadIn = 0.1f;  // the swing's wind-up before the action counts as animating
}

void CharacterAnimatorBrk_Qv::Awake() {
    animator = GetComponent<engine::Animator>();
    eventTrigger = GetComponent<foundation::AnimationEventTrigger>();
    if (animator) animator->cullingMode = engine::AnimatorCullingMode::CullCompletely;
    // These names must match the parameters of the controller asset; the hashes are kept so that
    // later calls need no string lookup.
    moveSpeedId = engine::Animator::StringToHash("MoveSpeed");
    climbId = engine::Animator::StringToHash("Climb");
    changeStateId = engine::Animator::StringToHash("ChangeState");
    stateId = engine::Animator::StringToHash("State");
    landingTypeId = engine::Animator::StringToHash("LandingType");
    landingId = engine::Animator::StringToHash("Landing");
    vehicleTypeId = engine::Animator::StringToHash("VehicleType");
    jumpId = engine::Animator::StringToHash("Jump");
    actionId = engine::Animator::StringToHash("Action");
    actionTypeId = engine::Animator::StringToHash("ActionType");
    carryTypeId = engine::Animator::StringToHash("CarryType");
    dieTypeId = engine::Animator::StringToHash("DieType");
    if (eventTrigger) {
        // Both callbacks are kept in members because OnDestroy has to unregister the same objects.
        actionEvent = foundation::Observer::MakeCallback([this] { TriggerActionEvent(); });
        startActionEvent = foundation::Observer::MakeCallback([this] { TriggerStartActionEvent(); });
        eventTrigger->RegisterEvent("Action", actionEvent);
        eventTrigger->RegisterEvent("StartAction", startActionEvent);
    } else {
        engine::Debug::LogWarningFormat(
            "[CharacterAnimator] '{}' has no animation event relay; actions never hit", name());
    }
}

// Deactivation ended any running action's routine, so neither flag can be finished by it any more.
void CharacterAnimatorBrk_Qv::OnEnable() {
    IsDoingAction = false;
    IsInActionAnimation = false;
}

void CharacterAnimatorBrk_Qv::OnDestroy() {
    if (!eventTrigger) return;
    eventTrigger->UnregisterEvent("Action", actionEvent);
    eventTrigger->UnregisterEvent("StartAction", startActionEvent);
}

void CharacterAnimatorBrk_Qv::SetInt(int id, int value) {
    if (animator) animator->SetInteger(id, value);
}

void CharacterAnimatorBrk_Qv::ChangeState(AnimationState state) {
    // Repeating the current state does nothing, so its animation is not restarted, unless a
    // refresh was asked for. The refresh is used up by one call.
    if (state == CurrentState && !refreshState) return;
    refreshState = false;
    SwitchState(state);
}

void CharacterAnimatorBrk_Qv::SwitchState(AnimationState state) {
    SetState(state);
    // During an action the state is recorded without a transition; IEAction calls SwitchState
    // again once the action is over.
    if (!IsDoingAction) SetTrigger(changeStateId);
}

void CharacterAnimatorBrk_Qv::SetState(AnimationState state) {
    CurrentState = state;
    SetInt(stateId, static_cast<int>(state));
    // The upper bound is exclusive, so the die type is 0 or 1, drawn anew on every switch to Dead.
    if (state == AnimationState::Dead) SetInt(dieTypeId, engine::Random::Range(0, 2));
}

void CharacterAnimatorBrk_Qv::SetTrigger(int id) {
    if (!animator) return;
    // A trigger stays set until a transition consumes it, so an old one left here could fire later
    // and override the new request.
    for (int trigger : {landingId, changeStateId, jumpId, climbId, actionId}) animator->ResetTrigger(trigger);
    animator->SetTrigger(id);
}

void CharacterAnimatorBrk_Qv::ChangeVehicle(VehicleType type) {
    SetInt(vehicleTypeId, static_cast<int>(type));
    // Enters the current state again so that the controller picks its variant for the new vehicle.
    SwitchState(CurrentState);
}

void CharacterAnimatorBrk_Qv::ChangeCarryType(CarryType type) {
    if (type == CarryingType) return;
    CarryingType = type;
    SetInt(carryTypeId, static_cast<int>(type));
    SwitchState(CurrentState);
}

void CharacterAnimatorBrk_Qv::Landing(LandingType type) {
    // When this returns early, CurrentState stays as it was and the caller has to change it by
    // ChangeState.
    if (IsDoingAction || CarryingType != CarryType::None) return;
    SetState(AnimationState::Locomotion);
    SetInt(landingTypeId, static_cast<int>(type));
    SetTrigger(landingId);
}

void CharacterAnimatorBrk_Qv::Jump() {
    if (IsDoingAction) return;
    // Recording Falling here makes a following ChangeState(Falling) return early, which keeps the
    // jump trigger from being replaced.
    SetState(AnimationState::Falling);
    SetTrigger(jumpId);
}

void CharacterAnimatorBrk_Qv::Climb() { SetTrigger(climbId); }

void CharacterAnimatorBrk_Qv::Action(ActionType type, Callback onStart, Callback callback, Callback finish) {
    // A refused action drops all three callbacks, and the running action keeps its own hit
    // callback.
    if (IsDoingAction) return;
    OnActionTriggered = std::move(callback);
    actioningType = type;
    SetInt(actionTypeId, static_cast<int>(type));
    SetTrigger(actionId);
    StartCoroutine(IEAction(type, std::move(onStart), std::move(finish)));
}

engine::Routine CharacterAnimatorBrk_Qv::IEAction(ActionType type, Callback onStart, Callback finish) {
    IsDoingAction = true;
    co_await engine::WaitSeconds(kLeadIn);
    if (onStart) onStart();
    IsInActionAnimation = true;
    // The lead-in is part of the table's duration: an Attack of 0.9 seconds waits 0.1, calls
    // onStart, then waits 0.8.
    co_await engine::WaitSeconds(ActionTimeOf(type) - kLeadIn);
    // Cleared before SwitchState, which would otherwise hold back its trigger and leave the
    // character in the action pose.
    IsDoingAction = false;
    IsInActionAnimation = false;
    SwitchState(CurrentState);
    // Comes last so that it may start another action: the flag is already down, and the new action
    // trigger replaces the state trigger just fired. In the reverse order the state trigger would
    // wipe out the new action's.
    if (finish) finish();
}

float CharacterAnimatorBrk_Qv::ActionTimeOf(ActionType type) {
    // A negative value becomes a huge index here, so it also falls through to the longest
    // duration, 1 second.
    const auto index = static_cast<size_t>(type);
    if (index < actionTime.size()) return actionTime[index];
    return *std::max_element(actionTime.begin(), actionTime.end());
}

// The hit callback stays after its action ends: a clip that fires the event late, or twice, hits again.
void CharacterAnimatorBrk_Qv::TriggerActionEvent() {
    if (OnActionTriggered) OnActionTriggered();
}

void CharacterAnimatorBrk_Qv::CancelAction() {
    // The stopped routine never reaches its finish callback, nor onStart if it was still in the
    // lead-in.
    StopAllCoroutines();
    OnActionTriggered = nullptr;
    IsInActionAnimation = false;
    IsDoingAction = false;
    // Lets the next ChangeState fire its trigger even for the same state, which takes the model
    // out of the cancelled action.
    refreshState = true;
}

void CharacterAnimatorBrk_Qv::SetMoveSpeed(float speed) {
    moveVect = speed;
    // The target moves too, or UpdateMoveVect would pull the speed back towards the old one.
    targetMoveVect = speed;
    if (animator) animator->SetFloat(moveSpeedId, speed);
}

void CharacterAnimatorBrk_Qv::UpdateMoveVect() {
    // Closes a fixed share of the gap per call. With a step of 0.02 seconds the share is 0.1, so a
    // speed going from 0 to 10 reads 1, then 1.9. The clamp stops a long step from overshooting
    // the target.
    moveVect += (targetMoveVect - moveVect) * engine::Mathf::Clamp01(5.f * engine::Time::fixedDeltaTime());
    if (animator) animator->SetFloat(moveSpeedId, moveVect);
}

void CharacterAnimatorBrk_Qv::SetSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void CharacterAnimatorBrk_Qv::SetUnscale(bool unscaled) {
    if (animator) {
        animator->updateMode =
            unscaled ? engine::AnimatorUpdateMode::UnscaledTime : engine::AnimatorUpdateMode::Normal;
    }
}

}  // namespace game
