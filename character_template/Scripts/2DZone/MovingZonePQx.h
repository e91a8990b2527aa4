#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "engine/core/Component.h"

// The volume of a moving platform: a character inside rides along as its child until it leaves.
class MovingZonePQx : public engine::Component,
                      public SimpleCharacter::ICharacterEnterTriggerQx,
                      public SimpleCharacter::ICharacterExitTriggerQx {
public:
    void OnCharacterEnter(engine::CharacterController& character) override;
    void OnCharacterExit(engine::CharacterController& character) override;
};
