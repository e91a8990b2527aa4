/*
 * Adds a push to any character controller that stays inside the trigger, once per physics step.
 */
#include "variant/Scripts/InGame/Map/EnvironmentForce_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"

namespace variant {

void EnvironmentForce_Qv::OnTriggerStay(engine::Collider& other) {
    auto* mover = other.GetComponent<SCharacter::SimpleCharacterController_Qv>();
    if (!mover) return;
    if (!direction) {
        // This callback repeats while contact lasts, so the flag limits the warning to one per
        // component.
        if (!warnedNoDirection) {
            warnedNoDirection = true;
            engine::Debug::LogWarningFormat("[EnvironmentForce] '{}' has no direction; it pushes nobody",
                                            name());
        }
        return;
    }
    // Scaling by the step makes constForce a per-second amount: 10 with a 0.02 s step adds 0.2
    // each time.
    mover->AddEnvForce(direction->forward() * constForce * engine::Time::fixedDeltaTime());
    if (removePlayerGravity) mover->RemoveGravity();
}

}  // namespace variant
