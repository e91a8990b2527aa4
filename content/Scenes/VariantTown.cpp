#include "content/Builders/VariantBoosters.h"
#include "content/Builders/VariantCollectables.h"
#include "content/Builders/VariantPickups.h"
#include "content/Builders/VariantRoadPieces.h"
#include "content/Builders/VariantTutorials.h"
#include "content/Builders/VariantWorld.h"
#include "content/Builders/VariantWorldEvents.h"
#include "content/Registry.h"
#include "content/Scenes/VariantScenes.h"

namespace content {

namespace {

void BuildVariantTown() {
    VariantWorldLayout layout;
    layout.worldData = "Datas/Variant/Worlds/Town";
    layout.botHouseNumb = 5;
    layout.stealThreshold = 10.;
    layout.groundColour = {0.45f, 0.6f, 0.35f};
    layout.wallColour = {0.5f, 0.4f, 0.3f};
    layout.conveyor.luckyData = "Datas/Variant/Workers/Town/Lucky";
    layout.conveyor.delaySpawnTime = 4.f;
    layout.conveyor.buyableMaxTry = 4;
    layout.conveyor.currentMaxTry = 5;
    layout.conveyor.nextMaxTry = 6;
    BuildVariantWorld(layout);
    BuildVariantRoadPieces({-16.f, 0.f, 11.f}, {0.f, 0.f, 4.f});
    VariantWorldEventsLayout events;
    events.weathers = {{"Rain", 20.f}, {"Snow", 30.f}, {"Leaves", 25.f}};
    events.themeGroundColour = {0.35f, 0.25f, 0.15f};
    events.themeWallColour = {0.3f, 0.15f, 0.35f};
    BuildVariantWorldEvents(events);
    // A coin before every house on the way to the conveyor, whichever house is the player's; a chest by
    // each end of the row.
    VariantCollectablesLayout collectables;
    collectables.coins = CoinRow({-30.f, 0.f, -4.f}, {30.f, 0.f, -4.f}, 13);
    collectables.loot.push_back({"2e3a4060949e45339098e082bbcbafeb", {-31.f, 0.f, -6.f}, 90.f});
    collectables.loot.push_back({"b43f97f5f69f4347aa85edb42a54c30f", {31.f, 0.f, -6.f}, -90.f});
    BuildVariantCollectables(collectables);
    // The boosters stand between the conveyor and the road; the gifts by the east wall, off the road, as
    // walking into one offers it.
    VariantPickupsLayout pickups;
    pickups.boosters = {{VariantSpeedBooster(), {6.f, 0.f, 5.f}},
                        {VariantShieldBooster(), {10.f, 0.f, 5.f}},
                        {VariantHoverBikeBooster(), {14.f, 0.f, 5.f}}};
    pickups.vehiclePoint = {28.f, 0.f, 3.f};
    pickups.skin = "diver";
    pickups.skinPoint = {28.f, 0.f, -1.f};
    BuildVariantPickups(pickups);
    // The first road teaches: a strip across the whole road, between the conveyor and the road pieces,
    // which every walk out to them crosses.
    VariantRoadTutorialsLayout tutorials;
    tutorials.buyWorker = "Datas/Variant/Workers/Town/t0";
    tutorials.buyShowNumb = 1;
    tutorials.zoneCenter = {0.f, 1.5f, 6.f};
    tutorials.zoneSize = {60.f, 3.f, 1.f};
    BuildVariantRoadTutorials(tutorials);
}

}  // namespace

void RegisterVariantTownScene() { RegisterScene("VariantTown", BuildVariantTown); }

}  // namespace content
