#pragma once

#include "variant/Scripts/Datas/Booster_Qv.h"

namespace variant {

// Speeds the player up while it runs.
class SpeedBooster_Qv : public Booster_Qv {
public:
    void Boost(Player_Qv& player) override;
    void RemoveBoost(Player_Qv& player) override;
};

}  // namespace variant
