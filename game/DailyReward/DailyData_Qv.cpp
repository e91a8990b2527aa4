/*
 * Loads one calendar day with its reward and keeps its claimed flag in the player preferences,
 * under a key made from the ID. Deserialize picks the reward class by its Kind; Claim later asks
 * that reward to grant itself and then saves the flag. Claim does not test the flag itself, so
 * callers must rule out a claimed day first.
 */
#include "game/DailyReward/DailyData_Qv.h"

#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/DailyReward/MoneyRewardDataBrk_Qv.h"
#include "game/DailyReward/SkinRewardData_Qv.h"
#include "game/DailyReward/WorkerRewardData_Qv.h"

namespace game {
namespace {
template <typename Kind>
std::shared_ptr<BaseRewardData_Qv> ReadReward(const engine::DataReader& reader, const nlohmann::json& node,
                                              const std::string& field) {
    auto reward = std::make_shared<Kind>();
    // The nested reader gets the file and field along, so it knows where the reward stands.
    reward->Deserialize(engine::DataReader(node, reader.file(), field));
    return reward;
}
}  // namespace

bool DailyData_Qv::IsClaimed() const {
    return foundation::PlayerPrefsExtension::GetBool(ClaimedKey(), false);
}

void DailyData_Qv::SetIsClaimed(bool value) {
    foundation::PlayerPrefsExtension::SetBool(ClaimedKey(), value);
}

void DailyData_Qv::Claim() {
    // The grant comes before the save, so a refused reward leaves the day open for another try.
    if (Reward && Reward->BeClaimed()) SetIsClaimed(true);
}

void DailyData_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.ReadCount("Day", Day);
    const std::string field = reader.Field("Reward");
    // This check must come first: on a const JSON object, the operator[] below is undefined for a
    // missing key.
    if (!reader.Has("Reward")) reader.Fail(field, "is missing");
    const nlohmann::json& node = reader.node()["Reward"];
    if (!node.is_object()) reader.Fail(field, "expected a reward object with its \"Kind\"");
    std::string kind;
    engine::DataReader(node, reader.file(), field).Required("Kind", kind);
    if (kind == "Money") {
        Reward = ReadReward<MoneyRewardDataBrk_Qv>(reader, node, field);
    } else if (kind == "Skin") {
        Reward = ReadReward<SkinRewardData_Qv>(reader, node, field);
    } else if (kind == "Worker") {
        Reward = ReadReward<WorkerRewardData_Qv>(reader, node, field);
    } else {
        reader.Fail(field + ".Kind", "names no reward kind (Money, Skin, Worker)");
    }
}

}  // namespace game
