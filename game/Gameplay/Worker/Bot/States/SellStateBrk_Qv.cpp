/*
 * Sends the bot to one occupied slot of its own house and clears it. Enter draws the slot once, so
 * repeated HandleLogic calls walk to the same place until the bot is within range. Removing the
 * worker also drops the reference, and the next call takes that as the sign to return to patrol.
 */
#include "game/Gameplay/Worker/Bot/States/SellStateBrk_Qv.h"

#include "foundation/Scripts/Extensions/ListExtension.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/PatrolStateBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"

namespace game::StealBot {

namespace {
constexpr float kSellWithin = 2.f;
}  // namespace

void SellStateBrk_Qv::Enter() {
    const PlayerBotBrk_Qv& bot = *Owner();
    // A bot without a house gets no slot, which makes the first HandleLogic call leave for patrol.
    sellSlot = bot.House ? foundation::ListExtension::RandomElement(bot.House->GetUsingSlots()) : nullptr;
}

void SellStateBrk_Qv::HandleLogic() {
    BaseState::HandleLogic();
    if (!sellSlot) {
        stateMachine->ChangeState<PatrolStateBrk_Qv>();
        return;
    }
    WorkerSlotBrk_Qv& slot = *sellSlot;
    const engine::Vector3 target = slot.movePoint ? slot.movePoint->position() : slot.transform().position();
    if (!Owner()->MoveTo(target, kSellWithin)) return;
    slot.RemoveWorker();
    sellSlot.reset();
}

}  // namespace game::StealBot
