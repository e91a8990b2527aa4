#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"

namespace variant {

// Sends the player who walks into it to its arrival point, through the gameplay manager.
class TeleportGate_Qv : public engine::Component, public IPlayerEnterTrigger_Qv {
public:
    engine::Ref<engine::Transform> pointTele;

    void OnPlayerEnter(Player_Qv& player) override;

private:
    bool warnedNoPoint = false;
    bool warnedNoManager = false;
};

}  // namespace variant
