#pragma once

#include <memory>
#include <string>

#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "game/DailyReward/BaseRewardData_Qv.h"

namespace game {

// An owned item: a skin or another locked feature.
//
// JSON: "Reward" is the item's asset (path or inline); an item of a shop list is named by the list's
// path ("RewardList") and the item's ID ("RewardID"), so it is the list's own item and can be put on.
class SkinRewardData_Qv : public BaseRewardData_Qv {
public:
    std::shared_ptr<foundation::LockedFeatureData> Reward;

    // False, logged, without an item.
    bool BeClaimed() override;
    std::string GetDescription() const override { return Reward ? Reward->Name : std::string(); }
    engine::Sprite GetAvatar() const override { return Reward ? Reward->Avatar : engine::Sprite(); }

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
