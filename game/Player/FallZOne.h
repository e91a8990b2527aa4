#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A fall-out volume: whoever touches it, the player is put back at the teleport point.
class FallZOne : public engine::Component, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    engine::Ref<engine::Transform> teleportPoint;

    void OnCharacterEnter(engine::CharacterController& character) override;
};

}  // namespace game
