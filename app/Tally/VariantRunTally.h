#pragma once

#include <optional>
#include <vector>

#include "app/Tally/Odometer.h"
#include "app/Tally/RunTally.h"
#include "engine/core/Event.h"

namespace app {

// The conveyor variant's run: the state it ends in (world, money) and what this run did, counted from
// the variant's own events. Make it once the runtime stands and the content is registered, before the
// variant's boot scene is built. A counter joins the line with the part of the game it counts, so the
// line never shows a count of something the game cannot do yet.
class VariantRunTally : public RunTally {
public:
    VariantRunTally();

    void AfterFrame() override;
    Labels Describe() const override;

private:
    void CountTimeOfDay();
    void CountWeather(int weather);
    void CountCoins();
    void CountConveyor();
    void CountHouse();
    void CountTutorials();
    int Seated() const;
    void CountBots();
    void CountBoostersAndPickups();
    void CountSkins();
    void WatchPlayer();

    Odometer odometer;

    int bought = 0;     // workers the player bought off the conveyor
    int missed = 0;     // workers that rode off unbought
    int collected = 0;  // piles the player collected
    int sold = 0;
    int eggs = 0;   // eggs of the player's that hatched
    int locks = 0;  // times the player locked his house

    int boostersUsed = 0;  // boosters that began to run, wherever they were taken
    int pickups = 0;       // boosters and skins taken at the map's pickup points, gifts granted at them
    int skinsBought = 0;   // skins owned during the run, by any way
    int deaths = 0;
    // The variant's player raises no death and its death screen offers no revive, so this stays 0 until
    // one of them does; the line shows it beside the deaths all the same.
    int revives = 0;
    int coins = 0;          // map coins the player touched
    int tutorialsDone = 0;  // first-step hints and guides the player saw through
    int botBuys = 0;
    int botSteals = 0;  // stolen workers the bots brought home
    int stealsWon = 0;  // the player's workers won back by hitting the thief
    int nights = 0;
    // Changes from one weather to another within a world. A world's first weather is where it starts, not
    // a change, and the same weather drawn again changes nothing a player sees.
    int weatherChanges = 0;
    struct Weather {
        int world;  // the weather manager it plays under: each world has its own
        int index;
    };
    std::optional<Weather> weather;  // the last that began

    std::vector<engine::Subscription> subscriptions;
    const void* watchedPlayer = nullptr;  // the player whose deaths are counted
    engine::Subscription onDie;
};

}  // namespace app
