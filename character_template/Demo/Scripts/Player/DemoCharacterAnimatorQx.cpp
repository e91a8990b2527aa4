/*
 * Blends the strafe parameters toward their target on each update and turns state, jump and
 * landing requests into animator integers and triggers. SetState stores the number, while
 * SetTrigger leaves just one of the four triggers pending. Awake must run first, as it looks up
 * the animator and the parameter hashes the other methods use.
 */
#include "character_template/Demo/Scripts/Player/DemoCharacterAnimatorQx.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace SimpleCharacter::Demo {

using engine::Animator;

void DemoCharacterAnimatorQx::Awake() {
    animator = GetComponent<Animator>();
    strafeXKeyhash = Animator::StringToHash("MoveX");
    strafeYKeyhash = Animator::StringToHash("MoveY");
    climbKeyHash = Animator::StringToHash("Climb");
    changeStateKeyHash = Animator::StringToHash("ChangeState");
    stateKeyHash = Animator::StringToHash("State");
    landingTypeKeyHash = Animator::StringToHash("LandingType");
    landingKeyHash = Animator::StringToHash("Landing");
    jumpKH = Animator::StringToHash("Jump");
}

void DemoCharacterAnimatorQx::Update() {
    // The clamp stops a long frame from overshooting: at 60 frames a second t is about 0.083, and
    // from 0.2 s upward it is 1, which lands on the target.
    const float t = engine::Mathf::Clamp(changeMoveSpeed * engine::Time::deltaTime(), 0.f, 1.f);
    strafe = engine::Vector2::Lerp(strafe, targetStrafe, t);
    if (!animator) return;
    animator->SetFloat(strafeXKeyhash, strafe.x);
    animator->SetFloat(strafeYKeyhash, strafe.y);
}

void DemoCharacterAnimatorQx::SetState(DemoAnimationState state) {
    currentState = state;
    if (animator) animator->SetInteger(stateKeyHash, static_cast<int>(state));
}

void DemoCharacterAnimatorQx::SwitchState(DemoAnimationState state) {
    SetState(state);
    // During an action the new number is still recorded, but no trigger asks the animator to
    // change.
    if (!isDoingAction) SetTrigger(changeStateKeyHash);
}

void DemoCharacterAnimatorQx::ChangeState(DemoAnimationState state) {
    // RefreshState lets one repeat of the current state through; the flag is spent on the next
    // change.
    if (state == currentState && !refreshState) return;
    refreshState = false;
    SwitchState(state);
}

void DemoCharacterAnimatorQx::ResetAllTrigger() {
    if (!animator) return;
    for (const int hash : {landingKeyHash, changeStateKeyHash, jumpKH, climbKeyHash})
        animator->ResetTrigger(hash);
}

void DemoCharacterAnimatorQx::SetTrigger(int hash) {
    if (!animator) return;
    // Clearing first keeps an older, unconsumed trigger from firing after this one.
    ResetAllTrigger();
    animator->SetTrigger(hash);
}

void DemoCharacterAnimatorQx::Jump() {
    if (isDoingAction) return;
    // Recorded without the change trigger, so a following ChangeState(Falling) returns early and
    // does not replace the jump trigger.
    SetState(DemoAnimationState::Falling);
    SetTrigger(jumpKH);
}

void DemoCharacterAnimatorQx::Landing(LandingType type) {
    if (isDoingAction) return;
    SetState(DemoAnimationState::Locomotion);
    // Set before the trigger, so the landing transition already sees this landing's type.
    if (animator) animator->SetInteger(landingTypeKeyHash, static_cast<int>(type));
    SetTrigger(landingKeyHash);
}

void DemoCharacterAnimatorQx::SetSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void DemoCharacterAnimatorQx::SetUnscale(bool unscaled) {
    if (!animator) return;
    animator->updateMode = engine::AnimatorUpdateMode::Normal;
    if (unscaled) animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
}

}  // namespace SimpleCharacter::Demo
