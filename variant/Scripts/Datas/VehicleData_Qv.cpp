/*
 * Loads a ride from its data asset on top of the base fields, checking the two enumerated ones
 * against the end of their lists.
 */
#include "variant/Scripts/Datas/VehicleData_Qv.h"

#include "engine/resources/DataReader.h"

namespace variant {

namespace {
// `last` itself passes, so it must be the highest enumerator: a value added after it is refused
// until the calls below name the new one.
template <typename Enum>
void ReadEnum(const engine::DataReader& reader, const char* key, Enum& out, Enum last) {
    reader.Read(key, out);
    const int value = static_cast<int>(out);
    if (value < 0 || value > static_cast<int>(last))
        reader.Fail(reader.Field(key),
                    "is " + std::to_string(value) + ", outside 0.." + std::to_string(static_cast<int>(last)));
}
}  // namespace

void VehicleData_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    ReadEnum(reader, "Type", Type, VehicleType::Crouch);
    ReadEnum(reader, "Slot", Slot, VehicleSlot::HoverBike);
    reader.Read("Model", Model);
    reader.Read("AlwayTurnOn", AlwayTurnOn);
    reader.Read("IsFly", IsFly);
    reader.Read("Price", Price);
}

}  // namespace variant
