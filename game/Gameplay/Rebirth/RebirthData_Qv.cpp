/*
 * Works out the speed a rebirth asks for, tests the player against it and records the claim.
 * MeetRequirement gets its threshold from GetRequireSpeed, which uses either the number read by
 * Deserialize or one built from remote values and list position. Claim does not run that test
 * itself, so a caller that wants it enforced calls MeetRequirement first.
 */
#include "game/Gameplay/Rebirth/RebirthData_Qv.h"

#include "engine/resources/DataReader.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {
namespace {
// The gameplay manager's player comes first; the singleton stands in when there is no manager or
// it holds no player.
const PlayerBrk_Qv* Player() {
    if (const GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins(); gameplay && gameplay->player)
        return gameplay->player.get();
    return PlayerBrk_Qv::Ins();
}
}  // namespace

void RebirthData_Qv::Claim() {
    Own("");
    OnClaimed.Invoke();
}

int RebirthData_Qv::GetRequireSpeed() const {
    const AppRemoteDatasBrk_Qv defaults;
    const AppRemoteDatasBrk_Qv* remote = AppRemoteDatasBrk_Qv::Ins();
    const AppRemoteDatasBrk_Qv& values = remote ? *remote : defaults;
    if (!values.UseRebirthNew) return RequireSpeed;
    const auto list = Manager.lock();
    if (!list || list->Datas.empty()) return values.RebirthStartSpeed;
    const int index = list->GetIndex(*this);
    if (index < 0) return values.RebirthStartSpeed;
    // With a start of 100 and a step of 50, index 2 needs 100 + 50 * 2 = 200.
    return values.RebirthStartSpeed + values.RebirthSpeedStep * index;
}

bool RebirthData_Qv::MeetRequirement(std::string& requirementWarning) const {
    requirementWarning.clear();
    const PlayerBrk_Qv* player = Player();
    // No player counts as speed 0.
    const int speed = player ? player->UpdateValueSpeed() : 0;
    const bool enough = speed >= GetRequireSpeed();
    if (!enough) requirementWarning = "You dont have enough speed";
    return enough;
}

void RebirthData_Qv::Deserialize(const engine::DataReader& reader) {
    LockedFeatureData::Deserialize(reader);
    reader.ReadFactor("MoneyMult", MoneyMult);
    reader.Read("JumpHeight", JumpHeight);
    reader.Read("RequireWorkers", RequireWorkers);
    reader.ReadCount("RequireSpeed", RequireSpeed);
}

}  // namespace game
