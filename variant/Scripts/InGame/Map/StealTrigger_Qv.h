#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/InGame/Map/IPlayerStayTrigger_Qv.h"

namespace variant {

class WorkerHouse_Qv;

// The drop-off zone of a house: while the player stands in it carrying a worker, the worker is seated
// in the house's first free slot. Only the player's own house takes it: a worker carried into a bot's
// yard stays carried.
class StealTrigger_Qv : public engine::Component, public IPlayerStayTrigger_Qv {
public:
    static constexpr const char* kCharacterId = "player";

    engine::Ref<WorkerHouse_Qv> workerHouse;

    void OnPlayerStay(Player_Qv& player) override;
};

}  // namespace variant
