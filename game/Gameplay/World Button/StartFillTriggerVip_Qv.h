#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"

namespace game {

// Standing in the volume fills the button's bar and presses it when full; leaving cancels.
class StartFillTriggerVip_Qv : public engine::Component,
                               public SimpleCharacter::ICharacterEnterTriggerQx,
                               public SimpleCharacter::ICharacterExitTriggerQx {
public:
    engine::Ref<WorldButtonBrk_Qv> button;

    void OnCharacterEnter(engine::CharacterController& character) override;
    void OnCharacterExit(engine::CharacterController& character) override;
};

}  // namespace game
