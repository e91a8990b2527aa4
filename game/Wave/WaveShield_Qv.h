#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/core/Component.h"

namespace game {

// Ahead of a wave: a player carrying a worker he has not yet got away with is offered the stop-lava
// booster, when the remote switch allows and he has none.
class WaveShield_Qv : public engine::Component, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    void OnCharacterEnter(engine::CharacterController& character) override;
    void CheckShowStopLava(int instanceID);
};

}  // namespace game
