#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerExitTrigger_Qv.h"

namespace variant {

// Turns the player's entering and leaving its object into events, and keeps who stands in it.
class PlayerTriggerArea_Qv : public engine::Component,
                             public IPlayerEnterTrigger_Qv,
                             public IPlayerExitTrigger_Qv {
public:
    engine::Event<Player_Qv&> OnPlayerEnterEvent;
    engine::Event<Player_Qv&> OnPlayerExitEvent;

    Player_Qv* stayingPlayer() const { return staying.get(); }

    void OnPlayerEnter(Player_Qv& player) override;
    void OnPlayerExit(Player_Qv& player) override;

private:
    engine::Ref<Player_Qv> staying;
};

}  // namespace variant
