#include "game/GUI/CollectionGUI_Qv.h"

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
// Common .. Godly: one background a rarity.
constexpr const char* kRarityNames[] = {"common", "rare",   "epic",      "legendary",
                                        "mythic", "secret", "celestial", "godly"};

// A quality tab: its icon, and a frame shown while it is the selected one.
void BuildIndexTab(GameObject& root) {
    RectTransform::Of(root).SetSizeDelta(kTabSize);
    root.AddComponent<Image>();
    auto& tab = root.AddComponent<game::IndexTab_Qv>();
    tab.button = root.AddComponent<Button>();
    GameObject& icon = CreateChild(root, "Icon");
    auto& iconImage = icon.AddComponent<Image>();
    iconImage.raycastTarget = false;
    tab.iconImage = iconImage;
    GameObject& frame = CreateChild(root, "Selected");
    RectTransform::Of(frame).SetSizeDelta(kTabSize);
    frame.AddComponent<Image>().raycastTarget = false;
    auto& selected = frame.AddComponent<game::ActiveToggler_Qv>();
    selected.activeOnOpen = true;
    auto& group = root.AddComponent<game::TogglerGroup_Qv>();
    group.toggles = {&selected};
    tab.toggler = group;
}

// A worker: the rarity background, the portrait over it and the income (or "?????") under it.
void BuildWorkerItem(GameObject& root) {
    RectTransform::Of(root).SetSizeDelta(kWorkerCellSize);
    auto& item = root.AddComponent<game::WorkerItem_Qv>();
    item.bgImage = root.AddComponent<Image>();
    for (const char* rarity : kRarityNames)
        item.bgSprites.emplace_back(std::string("collection_bg_") + rarity, kWorkerCellSize);
    item.lockColor = {0.1f, 0.1f, 0.1f, 1.f};
    GameObject& avatar = CreateChild(root, "Avatar");
    RectTransform::Of(avatar).SetSizeDelta({150.f, 150.f});
    RectTransform::Of(avatar).SetAnchoredPosition({0.f, 20.f});
    auto& avatarImage = avatar.AddComponent<Image>();
    avatarImage.raycastTarget = false;
    item.avatarImage = avatarImage;
    GameObject& raw = CreateChild(root, "Portrait");
    RectTransform::Of(raw).SetSizeDelta({150.f, 150.f});
    RectTransform::Of(raw).SetAnchoredPosition({0.f, 20.f});
    auto& portrait = raw.AddComponent<RawImage>();
    portrait.raycastTarget = false;
    item.avatarRaw = portrait;
    GameObject& income = CreateChild(root, "Income");
    RectTransform::Of(income).SetSizeDelta({kWorkerCellSize.x, 40.f});
    RectTransform::Of(income).SetAnchoredPosition({0.f, -85.f});
    auto& text = income.AddComponent<Text>();
    text.fontSize = 26;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    item.incomeText = text;
}

// The quality tabs along the top, the workers in a grid under them, the close button in the corner.
void BuildCollectionGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::CollectionGUI_Qv>(root, true, 0.25f);
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 10;
    for (int q = 0; q < game::kWorkerQualityLavaCount; ++q)
        screen.qualities.push_back(static_cast<game::WorkerQualityLava>(q));
    screen.tabTemplate = Prefab::Find(kIndexTabPrefab);

    GameObject& tabs = CreateChild(root, "Tabs");
    RectTransform::Of(tabs).SetSizeDelta({10.f * kTabSize.x + 90.f, kTabSize.y});
    RectTransform::Of(tabs).SetAnchoredPosition({0.f, 600.f});
    auto& row = tabs.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 10.f;
    row.childAlignment = TextAnchor::MiddleCenter;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    screen.tabParent = &tabs.transform();

    GameObject& workers = CreateChild(root, "Workers");
    RectTransform::Of(workers).SetSizeDelta({5.f * kWorkerCellSize.x + 80.f, 4.f * kWorkerCellSize.y + 60.f});
    RectTransform::Of(workers).SetAnchoredPosition({0.f, -50.f});
    auto& grid = workers.AddComponent<GridLayoutGroup>();
    grid.cellSize = kWorkerCellSize;
    grid.spacing = {20.f, 20.f};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    auto& list = workers.AddComponent<game::ListWorkerItem_Qv>();
    list.itemTemplate = Prefab::Find(kWorkerItemPrefab);
    list.itemParent = &workers.transform();
    list.timeDelay = 0.05f;
    screen.items = list;

    Button& close = ScreenTemplate::CenterButton(root);
    RectTransform::Of(close.gameObject()).SetAnchoredPosition({440.f, 760.f});
    screen.closeButtons.emplace_back(&close);
}
}  // namespace

void RegisterCollectionGUI_QvPrefab() {
    RegisterPrefab(kIndexTabPrefab, BuildIndexTab);
    RegisterPrefab(kWorkerItemPrefab, BuildWorkerItem);
    RegisterPrefab("GUI/CollectionGUI_Qv", BuildCollectionGUI);
}

}  // namespace content
