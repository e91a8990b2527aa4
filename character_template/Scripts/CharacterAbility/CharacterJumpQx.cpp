/*
 * Process resets the count on the ground or while gravity is off, then turns a press into a jump.
 * Jump checks the count and SuperJump skips it, but both need CanJump and end in DoJump. Changes
 * of the count are passed on to a static event together with the maximum.
 */
#include "character_template/Scripts/CharacterAbility/CharacterJumpQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"

namespace SimpleCharacter {

void CharacterJumpQx::Init() {
    jumpAction = engine::Input::FindAction("Jump");
    if (!jumpAction) engine::Debug::LogError(name() + ": the project has no \"Jump\" action");
    countSubscription = jumpCountVar.OnChangeValue.Subscribe(
        [this](int count) { OnUpdateJumpCount.Invoke(count, maxJumpCount); });
}

void CharacterJumpQx::Process() {
    if (!controller) return;
    // The reset comes before the press is read, so a press on the landing frame has all jumps
    // available.
    if (controller->disableGravity || controller->IsGrounded()) jumpCountVar.SetValue(0);
    if (jumpAction && jumpAction->WasPressedThisFrame()) Jump();
}

bool CharacterJumpQx::CanJump() const {
    return controller && !controller->disableGravity && controller->IsActivated();
}

void CharacterJumpQx::Jump() {
    // With a maximum of 2, counts 0 and 1 pass and 2 is refused.
    if (!CanJump() || jumpCountVar.Value() >= maxJumpCount) return;
    DoJump();
}

void CharacterJumpQx::SuperJump() {
    // The count still rises, so a super jump in the air uses up a normal one.
    if (CanJump()) DoJump();
}

void CharacterJumpQx::DoJump() {
    jumpCountVar.SetValue(jumpCountVar.Value() + 1);
    controller->Jump(jumpForce);
    OnStartJump.Invoke();
}

void CharacterJumpQx::SetMaxJump(int count) {
    maxJumpCount = count;
    OnUpdateMaxJumpCount.Invoke(count);
}

}  // namespace SimpleCharacter
