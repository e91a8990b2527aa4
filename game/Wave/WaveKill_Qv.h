#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/core/Component.h"

namespace game {

// A wave's body: a player it reaches is stunned, then offered a revive. The shield does not help.
class WaveKill_Qv : public engine::Component, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    void OnCharacterEnter(engine::CharacterController& character) override;
};

}  // namespace game
