#include "character_template/Scripts/CharacterAbility/CharacterMove2DQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"

namespace SimpleCharacter {

engine::Vector3 CharacterMove2DQx::GetMoveVelocity() const {
    engine::Transform* plane = plane2D.get();
    if (!plane || !controller) return engine::Vector3::zero;
    // The character's offset from the plane, in the plane's own axes: its z is how far it has drifted off.
    const float offPlane = plane->InverseTransformPoint(transform().position()).z;
    return -plane->forward() * offPlane - plane->right() * controller->MoveInput().x;
}

void CharacterMove2DQx::EnterZone2D(engine::Transform& plane, engine::Vector3 lookAngle) {
    plane2D = plane;
    LookAngle2D = lookAngle;
    IsInZone2D = true;
}

}  // namespace SimpleCharacter
