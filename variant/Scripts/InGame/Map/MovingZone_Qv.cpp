#include "variant/Scripts/InGame/Map/MovingZone_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace variant {

void MovingZone_Qv::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    other.transform().SetParent(&Main(), true);
}

void MovingZone_Qv::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Without a gameplay manager (a bare test scene) the scene root takes him.
    GameplayManager_Qv* manager = GameplayManager_Qv::Ins();
    other.transform().SetParent(manager ? &manager->transform() : nullptr, true);
}

}  // namespace variant
