#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerExitTrigger_Qv.h"

namespace variant {

// Keeps a toggler group open while the player is inside its object; closed from the start.
class TogglerTrigger_Qv : public engine::Component,
                          public IPlayerEnterTrigger_Qv,
                          public IPlayerExitTrigger_Qv {
public:
    engine::Ref<game::TogglerGroup_Qv> group;

    void OnPlayerEnter(Player_Qv& player) override;
    void OnPlayerExit(Player_Qv& player) override;

protected:
    void Awake() override;
};

}  // namespace variant
