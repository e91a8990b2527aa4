/*
 * Builds the roller world from a mode-world layout with two jump pads, then adds the jump
 * triggers. The builder is registered under the scene's name.
 */
#include "content/Builders/JumpPads.h"
#include "content/Builders/ModeWorld.h"
#include "content/Registry.h"
#include "content/Scenes/Scenes.h"

namespace content {

namespace {

constexpr int kBotHouseNumb = 5;

void BuildRollerWorld() {
    ModeWorldLayout layout;
    layout.worldData = "Datas/Worlds/Roller";
    // Five bot houses and one more for the player make 6.
    layout.houseCount = 1 + kBotHouseNumb;
    layout.botHouseNumb = kBotHouseNumb;
    layout.fieldSize = {24.f, 20.f};
    layout.groundColour = {0.5f, 0.5f, 0.55f};
    layout.wallColour = {0.3f, 0.3f, 0.4f};
    layout.jumpPads = {{{-8.f, 0.15f, 0.f}, {3.f, 0.3f, 3.f}}, {{8.f, 0.15f, 0.f}, {3.f, 0.3f, 3.f}}};
    BuildModeWorld(layout);
    AddJumpTriggers();
}

}  // namespace

void RegisterRollerWorldScene() { RegisterScene("RollerWorld", BuildRollerWorld); }

}  // namespace content
