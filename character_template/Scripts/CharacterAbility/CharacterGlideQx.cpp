/*
 * Each airborne Process decides anew whether the glide holds: "Jump" is held, time is left and the
 * fall is faster than glideGravity. While it holds, the timer runs and the fall speed is set. The
 * timer is broadcast on airborne calls and reset on the ground.
 */
#include "character_template/Scripts/CharacterAbility/CharacterGlideQx.h"

#include <algorithm>

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace SimpleCharacter {

// With 0.5 s of 2 s used this gives 0.75; the timer can pass maxTime by part of a frame, hence the
// floor at 0.
float CharacterGlideQx::GlidingFill() const { return std::max(maxTime - timeGlide, 0.f) / maxTime; }

void CharacterGlideQx::Init() { jumpAction = engine::Input::FindAction("Jump"); }

void CharacterGlideQx::Process() {
    if (!controller) return;
    if (controller->IsGrounded()) {
        timeGlide = 0.f;  // the lock stays as it was until the next airborne frame
        return;
    }
    if (timeGlide > maxTime || !jumpAction || !jumpAction->IsPressed()) {
        isGliding = false;
    } else {
        // Downward is negative: -5 is below -2 and glides, -1 does not.
        isGliding = controller->Velocity().y < glideGravity;
        if (isGliding) {
            timeGlide += engine::Time::deltaTime();
            controller->SetFallVelocity(glideGravity);
        }
    }
    OnUpdateGlideTime.Invoke(timeGlide, maxTime);
}

}  // namespace SimpleCharacter
