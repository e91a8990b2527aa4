/*
 * Translates character movement into animator calls. Start subscribes to events: jump and climb
 * starts go straight to the animator, the end of the controller's process picks the state again,
 * and touching ground may play a landing. Update separately feeds the movement strength each
 * frame.
 */
#include "character_template/Demo/Scripts/Player/DemoAnimatorControllerQx.h"

#include <algorithm>

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterClimbQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterJumpQx.h"
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"

namespace SimpleCharacter::Demo {

void DemoAnimatorControllerQx::Start() {
    if (jumpAbility)
        jumpSubscription = jumpAbility->OnStartJump.Subscribe([this] {
            if (animator) animator->Jump();
        });
    if (climbAbility)
        climbSubscription = climbAbility->OnStartClimb.Subscribe([this] {
            if (animator) animator->Climb();
        });
    if (controller) {
        finishSubscription = controller->OnFinishProcess.Subscribe([this] { RefreshAnimState(); });
        groundSubscription = controller->OnEnterGround.Subscribe(
            [this](const engine::RaycastHit& hit, float v) { OnLanding(hit, v); });
    }
}

bool DemoAnimatorControllerQx::OnLadder() const { return ladderCheck && ladderCheck->IsClimbingLadder(); }

void DemoAnimatorControllerQx::Update() {
    if (!animator || !controller) return;
    // Ladder input keeps its full length; elsewhere the length is capped, so 1.4 becomes 1.
    if (OnLadder())
        animator->targetStrafe = engine::Vector2(0.f, controller->MoveInput().magnitude());
    else
        animator->targetStrafe = engine::Vector2(0.f, std::min(controller->MoveDirection().magnitude(), 1.f));
}

// Needs a non-null controller, which RefreshAnimState checks first.
DemoAnimationState DemoAnimatorControllerQx::TargetState() const {
    // Tested first, so disabled gravity gives Falling even on a ladder.
    if (controller->disableGravity) return DemoAnimationState::Falling;
    if (OnLadder()) return DemoAnimationState::ClimbLadder;
    if (controller->IsGrounded() && !controller->IsJumping()) return DemoAnimationState::Locomotion;
    return DemoAnimationState::Falling;
}

void DemoAnimatorControllerQx::RefreshAnimState() {
    if (!animator || !controller || !controller->IsActivated()) return;
    const DemoAnimationState state = TargetState();
    // Avoids re-entering the current state unless refreshState requests it.
    if (state == animator->CurrentState() && !animator->refreshState) return;
    animator->refreshState = false;
    animator->SwitchState(state);
}

void DemoAnimatorControllerQx::OnLanding(const engine::RaycastHit&, float minFallVelocity) {
    if (!animator) return;
    // The harder threshold must come first: with -12 and -6, a velocity of -15 lands Hard, -8
    // Normal, and -3 plays nothing.
    if (minFallVelocity <= landHardVelocity)
        animator->Landing(LandingType::Hard);
    else if (minFallVelocity <= landNormalVelocity)
        animator->Landing(LandingType::Normal);
}

}  // namespace SimpleCharacter::Demo
