#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "engine/core/Component.h"

namespace game {

// The guarded field: the player steals while inside, and a theft completes on the way out. Bots
// recognise the component on what they touch and keep their own count.
class StealZoneBrk_Qv : public engine::Component,
                        public SimpleCharacter::ICharacterEnterTriggerQx,
                        public SimpleCharacter::ICharacterExitTriggerQx {
public:
    void OnCharacterEnter(engine::CharacterController& character) override;
    void OnCharacterExit(engine::CharacterController& character) override;
};

}  // namespace game
