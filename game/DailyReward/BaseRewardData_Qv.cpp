/*
 * Reads what rewards have in common: the base data, then the avatar material.
 */
#include "game/DailyReward/BaseRewardData_Qv.h"

#include "engine/resources/DataReader.h"

namespace game {

void BaseRewardData_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("RainbowAvatar", RainbowAvatar);
}

}  // namespace game
