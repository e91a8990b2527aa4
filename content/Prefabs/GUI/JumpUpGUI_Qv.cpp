#include "game/Speed/JumpUpGUI_Qv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UpgradeRows.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"

namespace content {

// The jump world's upgrade window: jump rows of 1, 5 and 10 levels, a speed row, and a close button at the
// top.
void RegisterJumpUpGUI_QvPrefab() {
    RegisterPrefab("GUI/JumpUpGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::JumpUpGUI_Qv>(root, true, 0.25f);
        screen.JumpItems.emplace_back(&JumpItemRow(root, 1, 1, {0.f, 300.f}));
        screen.JumpItems.emplace_back(&JumpItemRow(root, 5, 2, {0.f, 100.f}));
        screen.JumpItems.emplace_back(&JumpItemRow(root, 10, 3, {0.f, -100.f}));
        screen.SpeedItem = SpeedItemWqRow(root, 1, 1, {0.f, -300.f});
        screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {400.f, 600.f}));
    });
}

}  // namespace content
