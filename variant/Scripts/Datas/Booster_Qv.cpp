/*
 * Loads a booster's authored fields on top of the base data's, reading the use time as seconds.
 */
#include "variant/Scripts/Datas/Booster_Qv.h"

#include "engine/resources/DataReader.h"

namespace variant {

void Booster_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("Usage", Usage);
    reader.Read("MustWatchAds", MustWatchAds);
    reader.ReadSeconds("TimeUse", TimeUse);
    reader.ReadAmount("Price", Price);
    reader.Read("ModelTemplate", ModelTemplate);
}

}  // namespace variant
