#pragma once

#include <string>

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "engine/core/Component.h"

namespace game {

// An area that tells the player where he is when he walks in.
class RareZoneBrk_Qv : public engine::Component,
                       public SimpleCharacter::ICharacterEnterTriggerQx,
                       public SimpleCharacter::ICharacterExitTriggerQx {
public:
    std::string content;

    void OnCharacterEnter(engine::CharacterController& character) override;
    void OnCharacterExit(engine::CharacterController& /*character*/) override {}
};

}  // namespace game
