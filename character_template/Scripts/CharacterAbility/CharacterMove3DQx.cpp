/*
 * The move input becomes a level direction turned by the camera's yaw alone, so looking up or down
 * does not change the speed.
 */
#include "character_template/Scripts/CharacterAbility/CharacterMove3DQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "engine/math/Quaternion.h"

namespace SimpleCharacter {

engine::Vector3 CharacterMove3DQx::GetMoveVelocity() const {
    if (!controller) return engine::Vector3::zero;
    const engine::Vector3 input = controller->MoveInput();
    const float yaw = m_Camera ? m_Camera->transform().eulerAngles().y : 0.f;
    // At yaw 90, input (0, 1) turns from +z to +x.
    engine::Vector3 v = engine::Quaternion::Euler(0.f, yaw, 0.f) * engine::Vector3(input.x, 0.f, input.y);
    v.y = 0.f;
    return v;
}

}  // namespace SimpleCharacter
