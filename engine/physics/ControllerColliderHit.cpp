/*
 * Reaches the touched collider's object and transform through the hit, giving null when the hit
 * holds no collider.
 */
#include "engine/physics/ControllerColliderHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* ControllerColliderHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

Transform* ControllerColliderHit::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
