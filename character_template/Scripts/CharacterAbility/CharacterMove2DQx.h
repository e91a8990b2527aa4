#pragma once

#include "character_template/Scripts/CharacterAbility/CharacterMoveBaseQx.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace SimpleCharacter {

// Side-scroller movement inside a 2D zone: along the plane's right axis, pulled back onto the plane.
class CharacterMove2DQx : public CharacterMoveBaseQx {
public:
    engine::Ref<engine::Transform> plane2D;
    bool IsInZone2D = false;
    engine::Vector3 LookAngle2D;

    bool IsValid() const override { return IsInZone2D && plane2D; }
    engine::Vector3 GetMoveVelocity() const override;
    void EnterZone2D(engine::Transform& plane, engine::Vector3 lookAngle);
    void ExitZone2D() { IsInZone2D = false; }
};

}  // namespace SimpleCharacter
