#pragma once

#include <functional>

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "engine/core/Component.h"

namespace game {

// The keeper's guarded volume: tells whether a character is inside. Only the player has a trigger
// dispatcher, so the character is not examined.
class BossZone : public engine::Component,
                 public SimpleCharacter::ICharacterEnterTriggerQx,
                 public SimpleCharacter::ICharacterExitTriggerQx {
public:
    std::function<void(bool)> OnPlayerEnterZone;

    void OnCharacterEnter(engine::CharacterController& character) override;
    void OnCharacterExit(engine::CharacterController& character) override;
};

}  // namespace game
