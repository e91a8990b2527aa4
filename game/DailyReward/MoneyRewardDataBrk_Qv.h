#pragma once

#include <string>

#include "foundation/Scripts/Common/BigNumber.h"
#include "game/DailyReward/BaseRewardData_Qv.h"

namespace game {

// Money added to the current world, flown to the coin bar as three coins.
class MoneyRewardDataBrk_Qv : public BaseRewardData_Qv {
public:
    foundation::BigNumber RewardValue;

    // False, logged, without a current world.
    bool BeClaimed() override;
    std::string GetDescription() const override;
    engine::Sprite GetAvatar() const override { return Avatar; }

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
