/*
 * Builds a popup that lists workers in a three-column grid, and the button prefab the grid is
 * filled with. The screen builder lays out title, grid and close button, then gives the list
 * component on the grid a template to copy and a parent to put copies under. The screen reaches
 * the list through itemList. Both builders only assemble and wire objects; filling the grid is
 * left to the list.
 */
#include "variant/Scripts/GUI/SelectCharGUI_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "variant/Scripts/GUI/SelectCharItem_Qv.h"
#include "variant/Scripts/GUI/SelectCharList_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kItemSize{240.f, 90.f};
constexpr Vector2 kGap{20.f, 20.f};
constexpr int kColumns = 3;

// A name on a button, its tick at the right end.
void BuildSelectCharItem(GameObject& root) {
    SetRect(root, kItemSize);
    root.AddComponent<Image>();
    auto& item = root.AddComponent<variant::SelectCharItem_Qv>();
    item.button = root.AddComponent<Button>();
    // Text and tick share the 240 width without touching: the name spans -110 to 60 and the tick
    // 60 to 110, inside edges at -120 and 120.
    item.NameText = Label(root, "Name", {170.f, 60.f}, {-25.f, 0.f}, {30, TextAnchor::MiddleLeft});
    item.Tick = &Picture(root, "Tick", {50.f, 50.f}, {85.f, 0.f}).gameObject();
}

void BuildSelectCharGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<variant::SelectCharGUI_Qv>(root, false);
    RaiseOverPlayScreens(root);
    PopupLabel(root, "Title", {0.f, 700.f}).text = "CONVEYOR FILTER";
    // Each column is counted with a gap, 3 * (240 + 20) = 780, which leaves 20 to spare over the
    // 760 that three cells and two gaps take.
    GameObject& grid = Panel(root, "Workers", {kColumns * (kItemSize.x + kGap.x), 1200.f}, {0.f, 0.f});
    Grid(grid, kItemSize, kGap, kColumns);
    auto& list = grid.AddComponent<variant::SelectCharList_Qv>();
    list.itemTemplate = Prefab::Find(kVariantSelectCharItemPrefab);
    list.itemParent = &grid.transform();
    screen.itemList = list;
    screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {440.f, 760.f}));
}
}  // namespace

void RegisterSelectCharGUI_QvPrefab() {
    // The item goes in under the same key that BuildSelectCharGUI looks up for its template, so
    // the two must change together.
    RegisterPrefab(kVariantSelectCharItemPrefab, BuildSelectCharItem);
    RegisterPrefab("GUI/SelectCharGUI_Qv", BuildSelectCharGUI);
}

}  // namespace content
