/*
 * Pays the amount read from JSON into whichever world is current at the moment of the claim, and
 * tells the caller through the result whether it was paid.
 */
#include "game/DailyReward/MoneyRewardDataBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/resources/DataReader.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

bool MoneyRewardDataBrk_Qv::BeClaimed() {
    const auto world = CurrentWorld::Get();
    if (!world) {
        engine::Debug::LogError("[DailyReward] no current world to pay the money reward '" + ID + "' into");
        return false;
    }
    world->Get(RewardValue, 3);
    return true;
}

// Only {0} is a placeholder; the dollar sign is printed as is, so an amount whose text is 500
// reads $500.
std::string MoneyRewardDataBrk_Qv::GetDescription() const {
    return engine::TextFormat::Format("${0}", {RewardValue.ToString()});
}

void MoneyRewardDataBrk_Qv::Deserialize(const engine::DataReader& reader) {
    BaseRewardData_Qv::Deserialize(reader);
    reader.Read("RewardValue", RewardValue);
}

}  // namespace game
