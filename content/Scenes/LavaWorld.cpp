/*
 * Builds the lava world from the shared mode-world layout, then adds the lava zones and the cut
 * scene, both sized from the same field. The builder is registered under the scene's name.
 */
#include "content/Builders/LavaZones.h"
#include "content/Builders/ModeWorld.h"
#include "content/Builders/WorldCutScene.h"
#include "content/Registry.h"
#include "content/Scenes/Scenes.h"

namespace content {

namespace {

constexpr int kBotHouseNumb = 9;

void BuildLavaWorld() {
    ModeWorldLayout layout;
    layout.worldData = "Datas/Worlds/Lava";
    // One house more than the bots have: 1 + 9 = 10.
    layout.houseCount = 1 + kBotHouseNumb;
    layout.botHouseNumb = kBotHouseNumb;
    layout.fieldSize = {28.f, 20.f};
    layout.groundColour = {0.3f, 0.25f, 0.22f};
    layout.wallColour = {0.45f, 0.2f, 0.15f};
    BuildModeWorld(layout);
    BuildLavaZones(layout.fieldSize);
    BuildWorldCutScene(layout.fieldSize);
}

}  // namespace

void RegisterLavaWorldScene() { RegisterScene("LavaWorld", BuildLavaWorld); }

}  // namespace content
