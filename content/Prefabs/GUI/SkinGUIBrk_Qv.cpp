/*
 * Builds the skin shop popup together with its two templates, one for a tab and one for a skin
 * row. The screen holds the tab template and the tab parent, while the list component holds the
 * row template and the row parent, so tabs and rows are filled in by different owners. The two
 * buttons at the bottom skip the screen and call the list directly. The templates are looked up by
 * key when the screen is built, so those keys must match the registered ones.
 */
#include "game/GUI/SkinGUIBrk_Qv.h"

#include <string>

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/GUI/SelectSkinListBrk_Qv.h"
#include "game/GUI/SkinItemBrk_Qv.h"
#include "game/GUI/TabXyl_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kTabSize{160.f, 90.f};
constexpr Vector2 kRowSize{760.f, 160.f};

constexpr TextStyle kSkinText{28, TextAnchor::MiddleCenter};

void BuildSkinTab(GameObject& root) {
    SetRect(root, kTabSize);
    auto& tab = root.AddComponent<game::TabXyl_Qv>();
    tab.bgImage = root.AddComponent<Image>();
    // Order matters to whoever indexes this: the plain sprite is at 0, the selected one at 1.
    tab.bgSprites = {Sprite("ShopTab", kTabSize), Sprite("ShopTabSelected", kTabSize)};
    tab.avatarImage = Picture(root, "Avatar", {100.f, 100.f});
    // A 30 high label centred at -30 ends at -45, exactly the lower edge of the 90 high tab.
    tab.nameText = Label(root, "Name", {kTabSize.x, 30.f}, {0.f, -30.f}, kSkinText);
}

// A skin: the whole row is its button. The lock with the watched-ads label shows until it is owned,
// the tick while it is worn.
void BuildSkinItem(GameObject& root) {
    SetRect(root, kRowSize);
    auto& item = root.AddComponent<game::SkinItemBrk_Qv>();
    item.bgImage = root.AddComponent<Image>();
    item.mainButton = root.AddComponent<Button>();
    item.lockBGSprite = Sprite("SkinRowLocked", kRowSize);
    item.ownBGSprite = Sprite("SkinRowOwned", kRowSize);
    item.avatarImage = Picture(root, "Avatar", {130.f, 130.f}, {-290.f, 0.f});
    item.descriptionText = Label(root, "Description", {400.f, 60.f}, {0.f, 0.f}, kSkinText);

    // Takes the same place as the "Using" mark below, 290 right of the centre, so the two groups
    // are meant to be shown one at a time. Both stay clear of the description, which ends at 200.
    GameObject& locked = Panel(root, "Locked", {100.f, 100.f}, {290.f, 0.f});
    item.lockedGroup = &locked;
    Text& ads = Label(locked, "AdsText", {150.f, 50.f}, {0.f, 0.f}, kSkinText);
    // The ads component sits on the group rather than on its label, and the item keeps the
    // component, not the text.
    auto& adsLabel = locked.AddComponent<game::AdsTxt_Qv>();
    adsLabel.text = ads;
    item.adsText = adsLabel;

    item.usingGroup = &Picture(root, "Using", {80.f, 80.f}, {290.f, 0.f}).gameObject();
}

// The shop-list tabs at the top, the skin rows under them; the video and wear buttons for the tapped
// skin at the bottom, the close button in the corner.
void BuildSkinGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::SkinGUIBrk_Qv>(root, true, 0.25f);
    // The same canvas settings as RaiseOverPlayScreens, written out here. The Canvas must already
    // be on the root, since the pointer is dereferenced unchecked.
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 10;
    screen.tabTemplate = Prefab::Find(kSkinTabPrefab);

    GameObject& tabs = Panel(root, "Tabs", {kRowSize.x, kTabSize.y}, {0.f, 650.f});
    Row(tabs, 10.f, TextAnchor::MiddleLeft);
    screen.tabParent = &tabs.transform();

    // Room for six rows with five gaps of 20 between them: 6 * 160 + 100 = 1060. Centred at 50,
    // the panel reaches up to 580, just under the tabs, whose lower edge is at 605.
    GameObject& skins = Panel(root, "Skins", {kRowSize.x, 6.f * kRowSize.y + 100.f}, {0.f, 50.f});
    Column(skins, 20.f, TextAnchor::UpperCenter);
    auto& list = skins.AddComponent<game::SelectSkinListBrk_Qv>();
    list.itemTemplate = Prefab::Find(kSkinItemPrefab);
    list.itemParent = &skins.transform();
    screen.list = list;

    // The listeners capture this reference by value, as the local `list` is gone once the builder
    // returns. Each one tests it before the call, so a tap with no list behind it does nothing.
    engine::Ref<game::SelectSkinListBrk_Qv> rows(&list);
    HudButton(root, "WatchButton", {-200.f, -700.f}).onClick.AddListener([rows] {
        if (rows) rows->Watch();
    });
    HudButton(root, "UseButton", {200.f, -700.f}).onClick.AddListener([rows] {
        if (rows) rows->OnClickUse();
    });

    screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {440.f, 760.f}));
}
}  // namespace

void RegisterSkinGUIBrk_QvPrefab() {
    RegisterPrefab(kSkinTabPrefab, BuildSkinTab);
    RegisterPrefab(kSkinItemPrefab, BuildSkinItem);
    RegisterPrefab("GUI/SkinGUIBrk_Qv", BuildSkinGUI);
}

}  // namespace content
