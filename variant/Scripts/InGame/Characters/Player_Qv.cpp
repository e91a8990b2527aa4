#include "variant/Scripts/InGame/Characters/Player_Qv.h"

#include "engine/core/Transform.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

namespace variant {

void Player_Qv::SetPosition(const engine::Transform& point) {
    OnTele.Invoke();
    transform().SetPositionAndRotation(point.position(), point.rotation());
}

void Player_Qv::Update() {
    if (triggerManager) triggerManager->Check();
}

}  // namespace variant
