#pragma once

#include <memory>
#include <string>

#include "foundation/Scripts/Datas/BaseData.h"
#include "game/DailyReward/BaseRewardData_Qv.h"

namespace game {

// One day of the calendar: claimable once the player has played on `Day` different days.
class DailyData_Qv : public foundation::BaseData {
public:
    int Day = 0;
    std::shared_ptr<BaseRewardData_Qv> Reward;

    std::string ClaimedKey() const { return "daily_claimed_" + ID; }
    bool IsClaimed() const;
    void SetIsClaimed(bool value);
    // Saved as claimed only when the reward was granted.
    void Claim();

    // Refuses a day without a reward or with an unknown reward kind.
    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
