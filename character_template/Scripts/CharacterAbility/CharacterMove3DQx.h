#pragma once

#include "character_template/Scripts/CharacterAbility/CharacterMoveBaseQx.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"

namespace SimpleCharacter {

// Moves along the ground relative to the camera's yaw (world axes without a camera).
class CharacterMove3DQx : public CharacterMoveBaseQx {
public:
    engine::Ref<engine::Camera> m_Camera;

    bool IsValid() const override { return true; }
    engine::Vector3 GetMoveVelocity() const override;
};

}  // namespace SimpleCharacter
