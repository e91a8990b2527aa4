/*
 * Builds the collection screen and the two templates it repeats, a quality tab and a worker cell.
 * The templates are registered as prefabs of their own; the screen's builder looks them up and
 * hands each over together with the parent its copies belong under. Those parents carry the row
 * and grid layout, so the templates hold no position of their own. No tab or cell is created by
 * the screen's builder itself.
 */
#include "game/GUI/CollectionGUI_Qv.h"

#include <string>

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RawImage.h"
#include "game/GUI/IndexTab_Qv.h"
#include "game/GUI/ListWorkerItem_Qv.h"
#include "game/GUI/WorkerItem_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kTabSize{90.f, 90.f};
constexpr Vector2 kWorkerCellSize{180.f, 220.f};
// The rendered portrait lies over the picture, in the same place.
constexpr Vector2 kPortraitSize{150.f, 150.f};
constexpr Vector2 kPortraitAt{0.f, 20.f};
// Common .. Godly: one background a rarity.
constexpr const char* kRarityNames[] = {"common", "rare",   "epic",      "legendary",
                                        "mythic", "secret", "celestial", "godly"};

// A quality tab: its icon, and a frame shown while it is the selected one.
void BuildIndexTab(GameObject& root) {
    SetRect(root, kTabSize);
    root.AddComponent<Image>();
    auto& tab = root.AddComponent<game::IndexTab_Qv>();
    tab.button = root.AddComponent<Button>();
    tab.iconImage = Picture(root, "Icon", {100.f, 100.f});
    GameObject& frame = Picture(root, "Selected", kTabSize).gameObject();
    auto& selected = frame.AddComponent<game::ActiveToggler_Qv>();
    selected.activeOnOpen = true;
    auto& group = root.AddComponent<game::TogglerGroup_Qv>();
    // The tab is given the group and not the frame's toggler, so another visual for the selected
    // state only has to join this list.
    group.toggles = {&selected};
    tab.toggler = group;
}

// A worker: the rarity background, the portrait over it and the income (or "?????") under it.
void BuildWorkerItem(GameObject& root) {
    SetRect(root, kWorkerCellSize);
    auto& item = root.AddComponent<game::WorkerItem_Qv>();
    item.bgImage = root.AddComponent<Image>();
    // Sprites are stored in table order: index 0 is collection_bg_common and index 7 is
    // collection_bg_godly. Reordering the names moves every background that changes place to
    // another index.
    for (const char* rarity : kRarityNames)
        item.bgSprites.emplace_back(std::string("collection_bg_") + rarity, kWorkerCellSize);
    item.lockColor = {0.1f, 0.1f, 0.1f, 1.f};
    item.avatarImage = Picture(root, "Avatar", kPortraitSize, kPortraitAt);
    auto& portrait = Panel(root, "Portrait", kPortraitSize, kPortraitAt).AddComponent<RawImage>();
    // The portrait covers the avatar picture, so it is kept from catching touches meant for the
    // cell.
    portrait.raycastTarget = false;
    item.avatarRaw = portrait;
    // The cell reaches 110 below its centre. The label spans -65 to -105, which leaves 10 under
    // the portrait's lower edge at -55 and 5 above the cell's edge.
    item.incomeText =
        Label(root, "Income", {kWorkerCellSize.x, 40.f}, {0.f, -85.f}, {26, TextAnchor::MiddleCenter});
}

// The quality tabs along the top, the workers in a grid under them, the close button in the corner.
void BuildCollectionGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::CollectionGUI_Qv>(root, true, 0.25f);
    // The canvas is dereferenced unchecked, so the template must have been built on this root
    // first.
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 10;
    // The cast relies on the quality values running from 0 without gaps up to the count.
    for (int q = 0; q < game::kWorkerQualityLavaCount; ++q)
        screen.qualities.push_back(static_cast<game::WorkerQualityLava>(q));
    screen.tabTemplate = Prefab::Find(kIndexTabPrefab);

    // Room for ten tabs and the nine gaps between them: 10 * 90 + 9 * 10 = 990.
    GameObject& tabs = Panel(root, "Tabs", {10.f * kTabSize.x + 90.f, kTabSize.y}, {0.f, 600.f});
    Row(tabs, 10.f, TextAnchor::MiddleCenter);
    screen.tabParent = &tabs.transform();

    // Five columns and four rows with gaps of 20: 5 * 180 + 4 * 20 = 980 wide, 4 * 220 + 3 * 20 =
    // 940 high. The gap and the column count passed to Grid must change together with these sums.
    GameObject& workers = Panel(
        root, "Workers", {5.f * kWorkerCellSize.x + 80.f, 4.f * kWorkerCellSize.y + 60.f}, {0.f, -50.f});
    Grid(workers, kWorkerCellSize, {20.f, 20.f}, 5);
    auto& list = workers.AddComponent<game::ListWorkerItem_Qv>();
    list.itemTemplate = Prefab::Find(kWorkerItemPrefab);
    list.itemParent = &workers.transform();
    list.timeDelay = 0.05f;
    screen.items = list;

    screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {440.f, 760.f}));
}
}  // namespace

void RegisterCollectionGUI_QvPrefab() {
    RegisterPrefab(kIndexTabPrefab, BuildIndexTab);
    RegisterPrefab(kWorkerItemPrefab, BuildWorkerItem);
    RegisterPrefab("GUI/CollectionGUI_Qv", BuildCollectionGUI);
}

}  // namespace content
