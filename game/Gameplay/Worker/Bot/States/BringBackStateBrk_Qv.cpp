#include "game/Gameplay/Worker/Bot/States/BringBackStateBrk_Qv.h"

#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/IdleStateBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"

namespace game::StealBot {

namespace {
constexpr float kDeliverWithin = 1.f;
}  // namespace

void BringBackStateBrk_Qv::HandleLogic() {
    BaseState::HandleLogic();
    PlayerBotBrk_Qv& bot = *Owner();
    if (!bot.CarriedWorker() || !bot.House) {
        stateMachine->ChangeState<IdleStateBrk_Qv>();
        return;
    }
    WorkerHouseBrk_Qv& house = *bot.House;
    const engine::Vector3 target =
        house.StealPoint ? house.StealPoint->position() : house.transform().position();
    if (!bot.MoveTo(target, kDeliverWithin)) return;
    bot.DestroyTutorial();
    // A house that filled up on the way would keep the bot at its door for good: it sells one seated
    // worker to make room, as it does before buying.
    if (!house.HasAvailableSlot()) {
        if (WorkerSlotBrk_Qv* seated = foundation::ListExtension::RandomElement(house.GetUsingSlots()))
            seated->RemoveWorker();
    }
    house.Steal(*bot.workerCollector, false, "bot");
    bot.CanSteal = false;
    bot.CompleteBuy();
}

}  // namespace game::StealBot
