#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace game {

class PlayerBrk_Qv;

// A timed power-up with its saved stock. The stock has no copy in memory: every read goes to the store.
class BoosterBrk_Qv : public foundation::BaseData {
public:
    using Ptr = std::shared_ptr<BoosterBrk_Qv>;

    engine::Prefab ModelTemplate;  // the pooled object worn on the player's body while the booster runs

    static inline engine::Event<const std::string&, int> OnUpdateQuantity;

    std::string QuantityKey() const { return "booster_quantity_" + ID; }
    int Quantity() const;
    void SetQuantity(int value);

    // The effect on and off; a booster without an effect of its own changes nothing.
    virtual void Boost(PlayerBrk_Qv& /*player*/) {}
    virtual void RemoveBoost(PlayerBrk_Qv& /*player*/) {}

    void Deserialize(const engine::DataReader& reader) override;
};

// Shields the player while it runs.
class ShieldBoosterBrk_Qv : public BoosterBrk_Qv {
public:
    void Boost(PlayerBrk_Qv& player) override;
    void RemoveBoost(PlayerBrk_Qv& player) override;
};

}  // namespace game
