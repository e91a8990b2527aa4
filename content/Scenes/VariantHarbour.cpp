#include "content/Builders/VariantBoosters.h"
#include "content/Builders/VariantCollectables.h"
#include "content/Builders/VariantPickups.h"
#include "content/Builders/VariantRoadPieces.h"
#include "content/Builders/VariantWorld.h"
#include "content/Builders/VariantWorldEvents.h"
#include "content/Registry.h"
#include "content/Scenes/VariantScenes.h"

namespace content {

namespace {

void BuildVariantHarbour() {
    VariantWorldLayout layout;
    layout.worldData = "Datas/Variant/Worlds/Harbour";
    layout.botHouseNumb = 5;
    layout.stealThreshold = 100.;
    layout.groundColour = {0.6f, 0.55f, 0.45f};
    layout.wallColour = {0.25f, 0.35f, 0.5f};
    layout.conveyor.luckyData = "Datas/Variant/Workers/Harbour/Lucky";
    layout.conveyor.delaySpawnTime = 5.f;
    layout.conveyor.buyableMaxTry = 5;
    layout.conveyor.currentMaxTry = 6;
    layout.conveyor.nextMaxTry = 7;
    BuildVariantWorld(layout);
    BuildVariantRoadPieces({-20.f, 0.f, 10.f}, {4.f, 0.f, 4.f});
    VariantWorldEventsLayout events;
    events.weathers = {{"Rain", 20.f}, {"Fog", 40.f}, {"Storm", 15.f}};
    events.themeGroundColour = {0.3f, 0.28f, 0.22f};
    events.themeWallColour = {0.2f, 0.12f, 0.3f};
    BuildVariantWorldEvents(events);
    // A coin before every house on the way to the conveyor, whichever house is the player's; a chest by
    // each end of the row.
    VariantCollectablesLayout collectables;
    collectables.coins = CoinRow({-30.f, 0.f, -3.f}, {30.f, 0.f, -3.f}, 13);
    collectables.loot.push_back({"ad57eefaa8ec4365965cb35d47d09ce8", {-31.f, 0.f, -5.f}, 90.f});
    collectables.loot.push_back({"eefcbec6d667456ba6424ba529eda54e", {31.f, 0.f, -5.f}, -90.f});
    BuildVariantCollectables(collectables);
    // The boosters stand between the conveyor and the road; the gifts by the east wall, off the road, as
    // walking into one offers it.
    VariantPickupsLayout pickups;
    pickups.boosters = {{VariantSpeedBooster(), {6.f, 0.f, 6.f}},
                        {VariantShieldBooster(), {10.f, 0.f, 6.f}},
                        {VariantHoverBikeBooster(), {14.f, 0.f, 6.f}}};
    pickups.vehiclePoint = {28.f, 0.f, 3.f};
    pickups.skin = "pumpkin";
    pickups.skinPoint = {28.f, 0.f, -1.f};
    BuildVariantPickups(pickups);
}

}  // namespace

void RegisterVariantHarbourScene() { RegisterScene("VariantHarbour", BuildVariantHarbour); }

}  // namespace content
