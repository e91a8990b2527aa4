#include "game/Speed/SpeedUpGUI_Jv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UpgradeRows.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Resources.h"
#include "game/Roller/StatsData.h"

namespace content {

// The roller world's upgrade window: speed and jump rows of 1 and 10 levels, and a close button.
void RegisterSpeedUpGUI_JvPrefab() {
    RegisterPrefab("GUI/SpeedUpGUI_Jv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::SpeedUpGUI_Jv>(root, true, 0.25f);
        const auto speed = engine::Resources::Load<game::StatsData>("Datas/Stats/Speed");
        const auto jump = engine::Resources::Load<game::StatsData>("Datas/Stats/Jump");
        screen.items.emplace_back(&UpgradeItemRow(root, speed, 1, 1, {0.f, 300.f}));
        screen.items.emplace_back(&UpgradeItemRow(root, speed, 10, 3, {0.f, 100.f}));
        screen.items.emplace_back(&UpgradeItemRow(root, jump, 1, 1, {0.f, -100.f}));
        screen.items.emplace_back(&UpgradeItemRow(root, jump, 10, 3, {0.f, -300.f}));
        screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {400.f, 600.f}));
    });
}

}  // namespace content
