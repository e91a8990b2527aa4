#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/core/Component.h"

// A volume that ends 2D movement for a character entering it.
class ExitZone2DTriggerQx : public engine::Component, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    void OnCharacterEnter(engine::CharacterController& character) override;
};
