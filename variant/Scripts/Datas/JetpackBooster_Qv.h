#pragma once

#include "variant/Scripts/Datas/Booster_Qv.h"
#include "variant/Scripts/Datas/VehicleData_Qv.h"

namespace variant {

// Mounts its vehicle on the player's body while it runs. The body carries one vehicle at a time: a later
// vehicle booster's vehicle replaces this one, and this one's end then leaves it mounted.
class JetpackBooster_Qv : public Booster_Qv {
public:
    VehicleData_Qv::Ptr Vehicle;

    void Boost(Player_Qv& player) override;
    void RemoveBoost(Player_Qv& player) override;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace variant
