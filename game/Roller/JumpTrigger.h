#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/core/Component.h"

namespace game {

// A jump pad: the player who steps on it is launched with his current jump force.
class JumpTrigger : public engine::Component, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    void OnCharacterEnter(engine::CharacterController& character) override;
};

}  // namespace game
