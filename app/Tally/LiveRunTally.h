#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/Tally/Odometer.h"
#include "app/Tally/RunTally.h"
#include "engine/core/Event.h"

namespace game {
class WorkerDataBrk_Qv;
}  // namespace game

namespace app {

// The live game's run: the state it ends in (world, mode, money, seated, field, the loaded scene, the
// camera's subject) and what this run did, counted from the game's own events. Make it once the runtime
// stands and the content is registered, before the boot scene is built: it counts from the boot on.
class LiveRunTally : public RunTally {
public:
    LiveRunTally();

    void AfterFrame() override;
    Labels Describe() const override;
    nlohmann::ordered_json Summary() const override;
    Labels Whereabouts() const override;

private:
    // One value of the run, typed for the summary file; `state` when it is the state of the moment.
    struct Reading;
    std::vector<Reading> Readings() const;

    void CountField();
    void CountHouse();
    void CountWorlds();
    void CountLava();
    void CountDisasters();
    void CountDayNight();
    void CountUpgrades();
    void CountShops();
    void LookForEventWorkers();
    void RaiseLevel(const std::string& key, int level);

    Odometer odometer;
    float playTimeAtStart = 0.f;  // the store keeps the play time of every launch

    int picked = 0;          // workers the player took from the field
    int keeperStrikes = 0;   // the keeper's strikes that reached the player
    int botSteals = 0;       // workers the bots took out of the player's house
    int collected = 0;       // piles collected
    int flights = 0;         // fly-throughs flown to their end
    int houseLocks = 0;      // times the player's house barrier went up
    int strengthBought = 0;  // strength levels gained
    int worldChanges = 0;    // loads of a world other than the one before
    int lavaRises = 0;
    int deaths = 0;
    int revives = 0;
    int speedBought = 0;  // lava-world speed levels gained; a rebirth's reset is no purchase
    int rebirths = 0;
    int boostersUsed = 0;  // timed uses, from the HUD or an accepted offer
    int waves = 0;
    int tornadoes = 0;
    int bonusClaims = 0;  // money paid while the get-money popup shows
    int nights = 0;
    int nightEvents = 0;     // night-event workers that came onto the field
    int upgradesBought = 0;  // the jump and roller worlds' levels bought
    int petsOwned = 0;
    int petsEquipped = 0;
    int skinsBought = 0;
    int claimedDaysAtStart = 0;  // a claim leaves only its saved flag

    std::string lastWorld;  // the ID of the world loaded last
    int lastSpeed = 0;
    // The last level seen of each upgrade counter, so only a rise counts as a purchase.
    std::map<std::string, int> levels;
    // The event worker each pooled worker showed when last looked at, so a reused one counts again.
    std::map<int, const game::WorkerDataBrk_Qv*> nightWorkers;

    std::vector<engine::Subscription> subscriptions;
};

}  // namespace app
