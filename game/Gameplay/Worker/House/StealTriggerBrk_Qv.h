#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterStayTriggerQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class WorkerHouseBrk_Qv;

// A house's deposit volume: while the player stands in it, his carried worker is delivered into the
// house. Only the player's own house takes his deliveries, so a bot house's volume never swallows them.
class StealTriggerBrk_Qv : public engine::Component,
                           public SimpleCharacter::ICharacterEnterTriggerQx,
                           public SimpleCharacter::ICharacterStayTriggerQx {
public:
    engine::Ref<WorkerHouseBrk_Qv> workerHouse;

    // A player coming home full with a slot still to unlock is offered the more-slots screen.
    void OnCharacterEnter(engine::CharacterController& character) override;
    void OnCharacterStay(engine::CharacterController& character) override;
};

}  // namespace game
