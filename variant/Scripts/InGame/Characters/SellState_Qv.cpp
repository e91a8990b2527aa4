/*
 * Picks one occupied slot on entry, then walks there on each logic step and empties it; the state
 * ends once the house has a free slot or there is nothing to empty.
 */
#include "variant/Scripts/InGame/Characters/SellState_Qv.h"

#include "engine/core/Transform.h"
#include "foundation/Scripts/Extensions/ListExtension.h"
#include "variant/Scripts/InGame/Characters/PatrolState_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace variant {
namespace {
constexpr float kSellReach = 2.f;
}  // namespace

void SellState_Qv::Enter() {
    const PlayerBot_Qv& bot = *Owner();
    sellSlot = bot.House ? foundation::ListExtension::RandomElement(bot.House->GetUsingSlots()) : nullptr;
}

void SellState_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBot_Qv& bot = *Owner();
    if (!bot.House || bot.House->HasAvailableSlot() || !sellSlot) {
        stateMachine->ChangeState<PatrolState_Qv>();
        return;
    }
    const engine::Transform& point = sellSlot->movePoint ? *sellSlot->movePoint : sellSlot->transform();
    // The state is not left here: the next step's check for a free slot leads back to patrol.
    if (bot.GoTo(point.position(), kSellReach)) sellSlot->RemoveWorker();
}

}  // namespace variant
