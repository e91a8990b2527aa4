#include "game/Gameplay/Rebirth/RebirthData_Qv.h"

#include "engine/resources/DataReader.h"

namespace game {

void RebirthData_Qv::Claim() {
    Own("");
    OnClaimed.Invoke();
}

void RebirthData_Qv::Deserialize(const engine::DataReader& reader) {
    LockedFeatureData::Deserialize(reader);
    reader.Read("MoneyMult", MoneyMult);
    reader.Read("JumpHeight", JumpHeight);
    reader.Read("RequireWorkers", RequireWorkers);
    reader.Read("RequireSpeed", RequireSpeed);
}

}  // namespace game
