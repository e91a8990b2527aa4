/*
 * Waking and destruction run the same pass, so colliders reconsider being static when a body
 * arrives or goes.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

void Rigidbody::Awake() { TellColliders(); }

void Rigidbody::OnDestroy() { TellColliders(); }

void Rigidbody::TellColliders() {
    for (Collider* c : GetComponentsInChildren<Collider>(true)) c->DecideStatic();
}

}  // namespace engine
