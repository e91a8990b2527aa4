#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/core/Component.h"

namespace game {

// What touching a risen lava zone does: the player dies as a wave kills him and is offered a revive,
// which empties the lava. It sits on the zone object, so a hidden zone kills nobody.
class LavaKillVolume : public engine::Component, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    void OnCharacterEnter(engine::CharacterController& character) override;
};

}  // namespace game
