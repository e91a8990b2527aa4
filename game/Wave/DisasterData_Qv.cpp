#include "game/Wave/DisasterData_Qv.h"

namespace game {

void DisasterData_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("DisasterTemplate", DisasterTemplate);
    reader.Read("DisasterSpeed", DisasterSpeed);
    // A wave that does not move would never end its travel and would hold its pool slot for good.
    if (!(DisasterSpeed > 0.f)) reader.Fail(reader.Field("DisasterSpeed"), "must be above 0");
}

}  // namespace game
