/*
 * Builds the daily reward calendar: a grid for the ordinary days and one larger cell for the last
 * day. BuildDailyItem serves both, registered as the list's template at the normal size and run
 * directly on the last day's panel at the big one. The screen receives the calendar data, the list
 * and the last day's item as separate references.
 */
#include "game/DailyReward/DailyRewardGUI_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/DailyReward/DailyItem_Qv.h"
#include "game/DailyReward/ListDailyData_Qv.h"
#include "game/DailyReward/ListDailyItem_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kCellSize{240.f, 280.f};
constexpr Vector2 kBigCellSize{760.f, 320.f};

// A day: the whole cell is its button; the glow shows while it can be claimed, the tick once claimed.
void BuildDailyItem(GameObject& root, Vector2 size) {
    SetRect(root, size);
    auto& item = root.AddComponent<game::DailyItem_Qv>();
    item.bgImage = root.AddComponent<Image>();
    // The button is not handed to the item as the other parts are, but the cell still needs it to
    // be clickable.
    root.AddComponent<Button>();
    item.normalBg = Sprite("DailyCell", size);
    item.claimBg = Sprite("DailyCellClaimed", size);

    GameObject& glow = Picture(root, "Highlight", size).gameObject();
    auto& lit = glow.AddComponent<game::ActiveToggler_Qv>();
    lit.activeOnOpen = true;
    auto& group = root.AddComponent<game::TogglerGroup_Qv>();
    group.toggles = {&lit};
    item.highlightToggle = group;

    // Text is placed from the cell's edges, so it fits both sizes: the day sits 35 below the top
    // edge, at 105 in a cell 280 high and at 125 in one 320 high.
    item.dayText =
        Label(root, "Day", {size.x, 50.f}, {0.f, size.y / 2.f - 35.f}, {32, TextAnchor::MiddleCenter});
    item.avatarImage = Picture(root, "Avatar", {120.f, 120.f});
    item.descriptionText = Label(root, "Description", {size.x, 50.f}, {0.f, -size.y / 2.f + 40.f},
                                 {28, TextAnchor::MiddleCenter});
    item.claimedGroup = &Picture(root, "Claimed", {80.f, 80.f}).gameObject();
}

// Six days in two rows over the big last day; the close button at the top.
void BuildDailyRewardGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::DailyRewardGUI_Qv>(root, true, 0.25f);
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 10;
    screen.data = Resources::Load<game::ListDailyData_Qv>(kDailyCalendarPath);

    // Three columns and two rows: 3 * 240 + 2 * 20 = 760 wide, the same as the big cell, and 2 *
    // 280 + 20 = 580 high. Centred at 250 the grid ends at -40, and the last day starts at -90, so
    // 50 stays free between them.
    GameObject& days =
        Panel(root, "Days", {3.f * kCellSize.x + 40.f, 2.f * kCellSize.y + 20.f}, {0.f, 250.f});
    Grid(days, kCellSize, {20.f, 20.f}, 3);
    auto& list = days.AddComponent<game::ListDailyItem_Qv>();
    list.itemTemplate = Prefab::Find(kDailyItemPrefab);
    list.itemParent = &days.transform();
    screen.items = list;

    GameObject& last = Panel(root, "LastDay", kBigCellSize, {0.f, -250.f});
    // Must run before the lookup below, which finds the item this call adds to the panel.
    BuildDailyItem(last, kBigCellSize);
    screen.lastDayItem = last.GetComponent<game::DailyItem_Qv>();

    screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {400.f, 700.f}));
}
}  // namespace

void RegisterDailyRewardGUI_QvPrefab() {
    // The lambda fixes the normal size, since a prefab builder receives only the root.
    RegisterPrefab(kDailyItemPrefab, [](GameObject& root) { BuildDailyItem(root, kCellSize); });
    RegisterPrefab("GUI/DailyRewardGUI_Qv", BuildDailyRewardGUI);
}

}  // namespace content
