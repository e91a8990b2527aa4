#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "game/Gameplay/Booster/BoosterStock.h"

namespace variant {

class Player_Qv;

// A timed advantage the booster manager gives the player for `TimeUse` seconds of game time. Its kinds
// say what it does to the player and how that is undone. The saved stock stands ready; no flow of the
// variant moves it, boosters are granted directly.
class Booster_Qv : public foundation::BaseData, public game::BoosterStock<Booster_Qv> {
public:
    using Ptr = std::shared_ptr<Booster_Qv>;

    std::string Usage;              // as authored; nothing reads it
    bool MustWatchAds = false;      // as authored; nothing reads it
    int TimeUse = 0;                // seconds of one use
    int Price = 0;                  // as authored; nothing reads it
    engine::Prefab ModelTemplate;   // shown on a pickup point that offers the booster
    engine::Event<> FinishBooster;  // at the end of every use; the points offering it refill here

    virtual void Boost(Player_Qv& player) = 0;
    virtual void RemoveBoost(Player_Qv& player) = 0;
    void Finish() { FinishBooster.Invoke(); }

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace variant
