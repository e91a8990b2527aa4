/*
 * Process copies IsFlying into the controller's disableGravity, eases flyVelocity toward a target
 * and, in flight, passes it on as the fall velocity. The held action chooses the target, and "Up"
 * wins if both are held.
 */
#include "character_template/Scripts/CharacterAbility/CharacterFlyQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace SimpleCharacter {

using engine::Input;
using engine::KeyCode;

void CharacterFlyQx::Init() {
    downAction = Input::FindAction("Down");
    upAction = Input::FindAction("Up");
}

void CharacterFlyQx::Update() {
    if (!Input::debugShortcuts() || !Input::GetKey(KeyCode::V)) return;
    if (Input::GetKey(KeyCode::Alpha1)) IsFlying = true;
    if (Input::GetKey(KeyCode::Alpha2)) IsFlying = false;
}

void CharacterFlyQx::Process() {
    if (!controller) return;
    controller->disableGravity = IsFlying;
    // At lerpSpeed 5 and a 0.02 s frame t is 0.1, so from 0 toward 5 the speed goes to 0.5, then
    // 0.95.
    const float t = engine::Mathf::Clamp(lerpSpeed * engine::Time::deltaTime(), 0.f, 1.f);
    // This uses the target chosen in the previous call, so a press shows one call later.
    flyVelocity = engine::Mathf::Lerp(flyVelocity, targetFlyVelocity, t);
    if (IsFlying) {
        if (upAction && upAction->IsPressed())
            targetFlyVelocity = velocity;
        else if (downAction && downAction->IsPressed())
            targetFlyVelocity = -velocity;
        else
            targetFlyVelocity = 0.f;
        controller->SetFallVelocity(flyVelocity);
    } else {
        // The easing above keeps running, so speed left from a flight fades out before the next.
        targetFlyVelocity = 0.f;
    }
}

}  // namespace SimpleCharacter
