/*
 * Filters physics trigger entries by tag, then by component, and passes the player found to the
 * subclass's OnPlayerEnter.
 */
#include "variant/Scripts/InGame/Map/PlayerTrigger_Qv.h"

#include "engine/core/GameObject.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"

namespace variant {

void PlayerTrigger_Qv::Awake() { mainCollider = GetComponent<engine::Collider>(); }

void PlayerTrigger_Qv::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // A collider tagged "Player" without a Player_Qv on it is ignored.
    if (auto* player = other.GetComponent<Player_Qv>()) OnPlayerEnter(*player);
}

}  // namespace variant
