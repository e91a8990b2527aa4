#pragma once

#include "variant/Scripts/Datas/Booster_Qv.h"

namespace variant {

// Shields the player while it runs: a bot's blow does not knock him out.
class ShieldBooster_Qv : public Booster_Qv {
public:
    void Boost(Player_Qv& player) override;
    void RemoveBoost(Player_Qv& player) override;
};

}  // namespace variant
