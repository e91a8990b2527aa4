#pragma once

#include "character_template/Scripts/2DZone/Zone2DQx.h"
#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A volume that puts a character with 2D movement into its zone, and takes it out again when it leaves.
class EnterZone2DTriggerQx : public engine::Component,
                             public SimpleCharacter::ICharacterEnterTriggerQx,
                             public SimpleCharacter::ICharacterExitTriggerQx {
public:
    engine::Ref<SimpleCharacter::Zone2DQx> zone;

    void OnCharacterEnter(engine::CharacterController& character) override;
    void OnCharacterExit(engine::CharacterController& character) override;
};
