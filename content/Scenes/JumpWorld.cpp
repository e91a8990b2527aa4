/*
 * Builds the jump world by filling a layout, handing it to the shared world builder and then
 * adding the jump triggers. The scene registry receives the builder under the scene's name.
 */
#include "content/Builders/JumpPads.h"
#include "content/Builders/ModeWorld.h"
#include "content/Registry.h"
#include "content/Scenes/Scenes.h"

namespace content {

namespace {

constexpr int kBotHouseNumb = 5;

void BuildJumpWorld() {
    ModeWorldLayout layout;
    layout.worldData = "Datas/Worlds/Jump";
    // The player's house comes on top of the bots': 1 + 5 = 6.
    layout.houseCount = 1 + kBotHouseNumb;
    layout.botHouseNumb = kBotHouseNumb;
    layout.fieldSize = {20.f, 20.f};
    layout.groundColour = {0.35f, 0.55f, 0.3f};
    layout.wallColour = {0.4f, 0.3f, 0.2f};
    const engine::Vector3 padSize{3.f, 0.3f, 3.f};
    // Four pads mirrored about the origin; 0.15 is half the pad height of 0.3.
    layout.jumpPads = {{{-6.f, 0.15f, -5.f}, padSize},
                       {{6.f, 0.15f, -5.f}, padSize},
                       {{-6.f, 0.15f, 5.f}, padSize},
                       {{6.f, 0.15f, 5.f}, padSize}};
    BuildModeWorld(layout);
    AddJumpTriggers();
}

}  // namespace

void RegisterJumpWorldScene() { RegisterScene("JumpWorld", BuildJumpWorld); }

}  // namespace content
