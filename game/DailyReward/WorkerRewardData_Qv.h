#pragma once

#include <string>

#include "game/DailyReward/BaseRewardData_Qv.h"
#include "game/Data/Level/WorkerDataBrk_Qv.h"

namespace game {

// A worker seated straight into the first free slot of the player's house.
class WorkerRewardData_Qv : public BaseRewardData_Qv {
public:
    WorkerDataBrk_Qv::Ptr Reward;

    // False with the "Full Slot!" notice when the player's house has no free slot.
    bool BeClaimed() override;
    std::string GetDescription() const override;
    engine::Sprite GetAvatar() const override { return Reward ? Reward->Avatar : engine::Sprite(); }

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
