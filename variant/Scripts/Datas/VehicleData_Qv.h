#pragma once

#include <memory>

#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "variant/Scripts/InGame/Characters/VehicleSlot.h"
#include "variant/Scripts/InGame/Characters/VehicleType.h"

namespace variant {

// A ride the player can mount: how the body moves on it, which mount points of the model carry its
// pieces, and the pooled piece itself.
class VehicleData_Qv : public foundation::BaseData {
public:
    using Ptr = std::shared_ptr<const VehicleData_Qv>;

    VehicleType Type = VehicleType::Foot;
    VehicleSlot Slot = VehicleSlot::Foot;
    engine::Prefab Model;      // a VehicleModel_Qv
    bool AlwayTurnOn = false;  // the pieces stay shown while the ride is not in use
    bool IsFly = false;
    int Price = 0;

    // A type or slot outside its list is an error naming the file and field.
    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace variant
