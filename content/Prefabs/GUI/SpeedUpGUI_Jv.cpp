/*
 * Builds an upgrade window over two stats, each with two purchase rows and a label of its level. A
 * stat's rows and its label are given the same loaded StatsData, so they work on one stat and need
 * no wiring between them. The screen keeps the four rows in items and the close button in
 * closeButtons; the labels stand on their own.
 */
#include "game/Speed/SpeedUpGUI_Jv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Builders/UpgradeRows.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Resources.h"
#include "game/Roller/StatsBar.h"
#include "game/Roller/StatsData.h"

namespace content {

namespace {

// The stat's saved level over its rows.
void LevelLabel(engine::GameObject& root, const char* name, std::shared_ptr<game::StatsData> stats,
                engine::Vector2 position) {
    engine::Text& text = Label(root, name, {300.f, 60.f}, position);
    // The bar lives on the label's own object, so the text and the component that refers to it
    // come and go together.
    auto& bar = text.gameObject().AddComponent<game::StatsBar>();
    bar.stats = std::move(stats);
    bar.valueText = text;
}

}  // namespace

// The roller world's upgrade window: the speed and jump levels, their rows of 1 and 10 levels, and a
// close button.
void RegisterSpeedUpGUI_JvPrefab() {
    RegisterPrefab("GUI/SpeedUpGUI_Jv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::SpeedUpGUI_Jv>(root, true, 0.25f);
        // Loaded once per window and handed to the rows and the label below. A different path for
        // one of them would show one stat and raise another.
        const auto speed = engine::Resources::Load<game::StatsData>("Datas/Stats/Speed");
        const auto jump = engine::Resources::Load<game::StatsData>("Datas/Stats/Jump");
        // Rows go down in steps of 200, from 300 to -300, with the speed pair above the jump pair;
        // items keeps that same order.
        screen.items.emplace_back(&UpgradeItemRow(root, speed, 1, 1, {0.f, 300.f}));
        screen.items.emplace_back(&UpgradeItemRow(root, speed, 10, 3, {0.f, 100.f}));
        screen.items.emplace_back(&UpgradeItemRow(root, jump, 1, 1, {0.f, -100.f}));
        screen.items.emplace_back(&UpgradeItemRow(root, jump, 10, 3, {0.f, -300.f}));
        LevelLabel(root, "SpeedLevel", speed, {-300.f, 450.f});
        LevelLabel(root, "JumpLevel", jump, {300.f, 450.f});
        screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {400.f, 600.f}));
    });
}

}  // namespace content
