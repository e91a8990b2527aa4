#pragma once

#include <memory>
#include <string>

#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "game/Gameplay/Booster/BoosterStock.h"

namespace game {

class PlayerBrk_Qv;

// A timed power-up with its saved stock.
class BoosterBrk_Qv : public foundation::BaseData, public BoosterStock<BoosterBrk_Qv> {
public:
    using Ptr = std::shared_ptr<BoosterBrk_Qv>;

    std::string Usage;
    int TimeUse = 0;  // seconds of one use
    int AdsPrice = 0;
    engine::Prefab ModelTemplate;  // the pooled object worn on the player's body while the booster runs

    virtual void Boost(PlayerBrk_Qv& player) = 0;
    virtual void RemoveBoost(PlayerBrk_Qv& player) = 0;

    void Deserialize(const engine::DataReader& reader) override;
};

// Shields the player while it runs.
class ShieldBoosterBrk_Qv : public BoosterBrk_Qv {
public:
    void Boost(PlayerBrk_Qv& player) override;
    void RemoveBoost(PlayerBrk_Qv& player) override;
};

class SpeedBoosterBrk_Qv : public BoosterBrk_Qv {
public:
    void Boost(PlayerBrk_Qv& player) override;
    void RemoveBoost(PlayerBrk_Qv& player) override;
};

// Raises the jump and shows its model on the character while it runs.
class DoubleJumpBooster : public BoosterBrk_Qv {
public:
    void Boost(PlayerBrk_Qv& player) override;
    void RemoveBoost(PlayerBrk_Qv& player) override;
};

class IncomeBoosterBrk_Qv : public BoosterBrk_Qv {
public:
    float Multiplier = 2.f;

    void Boost(PlayerBrk_Qv& player) override;
    void RemoveBoost(PlayerBrk_Qv& player) override;
    void Deserialize(const engine::DataReader& reader) override;
};

// Freezes the rising lava for the remote freeze time; the lava ends its freeze by itself.
class StopLavaBoosterBrk_Qv : public BoosterBrk_Qv {
public:
    void Boost(PlayerBrk_Qv& player) override;
    void RemoveBoost(PlayerBrk_Qv& /*player*/) override {}
};

// Seconds one use of the booster runs: the remote freeze time for a lava freeze, else its TimeUse.
float BoostDuration(const BoosterBrk_Qv& booster);

}  // namespace game
