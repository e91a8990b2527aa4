/*
 * Gives the player one item, which loading takes either from the item's own asset or from a shop
 * list by ID; the claim then only calls that item's Own.
 */
#include "game/DailyReward/SkinRewardData_Qv.h"

#include "engine/core/Debug.h"
#include "engine/resources/DataReader.h"
#include "game/Player/ListShopDataBrk_Qv.h"

namespace game {

bool SkinRewardData_Qv::BeClaimed() {
    if (!Reward) {
        engine::Debug::LogError("[DailyReward] the item reward '" + ID + "' names no item");
        return false;
    }
    Reward->Own("");
    return true;
}

void SkinRewardData_Qv::Deserialize(const engine::DataReader& reader) {
    BaseRewardData_Qv::Deserialize(reader);
    reader.Read("Reward", Reward);
    std::string listPath;
    reader.Read("RewardList", listPath);
    // Without a list path the item read under "Reward" stands, and it may be null, which BeClaimed
    // refuses.
    if (listPath.empty()) return;
    std::string itemID;
    reader.Required("RewardID", itemID);
    std::shared_ptr<ListShopDataBrk_Qv> list;
    reader.ReadValue(nlohmann::json(listPath), list, reader.Field("RewardList"));
    auto item = list->GetData(itemID);
    if (!item) reader.Fail(reader.Field("RewardID"), "names no item of '" + listPath + "'");
    // An item found through the list replaces one given under "Reward".
    Reward = std::move(item);
}

}  // namespace game
