#include "variant/Scripts/InGame/Characters/Player_Qv.h"

#include "engine/core/Transform.h"

namespace variant {

void Player_Qv::SetPosition(const engine::Transform& point) {
    OnTele.Invoke();
    transform().SetPositionAndRotation(point.position(), point.rotation());
}

}  // namespace variant
