#include "content/Builders/VariantRoadPieces.h"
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
}

}  // namespace

void RegisterVariantTownScene() { RegisterScene("VariantTown", BuildVariantTown); }

}  // namespace content
