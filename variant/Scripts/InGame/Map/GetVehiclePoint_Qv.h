#pragma once

#include <string>

#include "variant/Scripts/Datas/VehicleData_Qv.h"
#include "variant/Scripts/InGame/Map/GetPoint_Qv.h"

namespace variant {

// A gift point showing a vehicle. Its gift grants nothing of its own: the video is what it asks.
class GetVehiclePoint_Qv : public GetPoint_Qv {
public:
    VehicleData_Qv::Ptr currentVehicle;

    int Price() const override { return currentVehicle ? currentVehicle->Price : 0; }
    std::string ID() const override { return currentVehicle ? currentVehicle->ID : std::string(); }
    std::string Name() const override { return currentVehicle ? currentVehicle->Name : std::string(); }
    std::string Description() const override {
        return currentVehicle ? currentVehicle->Description : std::string();
    }
    engine::Sprite Avatar() const override {
        return currentVehicle ? currentVehicle->Avatar : engine::Sprite();
    }
    // Active, with the vehicle's model on show.
    void Init() override;

    // The point hides while the player rides and shows again when he gets off.
    void OnPlayerEquipVehicle();
    void OnPlayerRemoveVehicle();
};

}  // namespace variant
