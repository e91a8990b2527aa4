/*
 * Seats the reward's worker in the player's house when the reward is claimed. The claim goes from
 * the gameplay manager to its player house and on to the slot the house offers, and the result
 * tells the caller whether a worker was seated.
 */
#include "game/DailyReward/WorkerRewardData_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/resources/DataReader.h"
#include "game/Data/GameNotice.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"

namespace game {

bool WorkerRewardData_Qv::BeClaimed() {
    if (!Reward) {
        engine::Debug::LogError("[DailyReward] the worker reward '" + ID + "' names no worker");
        return false;
    }
    GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins();
    // Each step of this chain passes a null on, so a claim without a gameplay manager or a house
    // ends in the same notice as a full house.
    WorkerHouseBrk_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    WorkerSlotBrk_Qv* slot = house ? house->GetAvailableSlot() : nullptr;
    if (!slot) {
        GameNotice::Show("Full Slot!");
        return false;
    }
    slot->RemoveWorker();
    slot->InitWorker(Reward);
    return true;
}

std::string WorkerRewardData_Qv::GetDescription() const {
    // Without a worker the income reads as 0, so the text can still be formed.
    const std::string income = Reward ? Reward->Income.ToString() : std::string("0");
    return engine::TextFormat::Format("<rainb><bounce>${0}/s</rainb></bounce>", {income});
}

void WorkerRewardData_Qv::Deserialize(const engine::DataReader& reader) {
    BaseRewardData_Qv::Deserialize(reader);
    reader.Read("Reward", Reward);
}

}  // namespace game
