#include "game/GUI/SkinGUIBrk_Qv.h"

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/GUI/SelectSkinListBrk_Qv.h"
#include "game/GUI/SkinItemBrk_Qv.h"
#include "game/GUI/TabXyl_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kTabSize{160.f, 90.f};
constexpr Vector2 kRowSize{760.f, 160.f};

Text& Label(GameObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    GameObject& go = CreateChild(parent, name);
    RectTransform::Of(go).SetSizeDelta(size);
    RectTransform::Of(go).SetAnchoredPosition(at);
    auto& text = go.AddComponent<Text>();
    text.fontSize = 28;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    return text;
}

void BuildSkinTab(GameObject& root) {
    RectTransform::Of(root).SetSizeDelta(kTabSize);
    auto& tab = root.AddComponent<game::TabXyl_Qv>();
    tab.bgImage = root.AddComponent<Image>();
    tab.bgSprites = {Sprite("ShopTab", kTabSize), Sprite("ShopTabSelected", kTabSize)};
    GameObject& avatar = CreateChild(root, "Avatar");
    auto& picture = avatar.AddComponent<Image>();
    picture.raycastTarget = false;
    tab.avatarImage = picture;
    tab.nameText = Label(root, "Name", {kTabSize.x, 30.f}, {0.f, -30.f});
}

// A skin: the whole row is its button. The lock with the watched-ads label shows until it is owned,
// the tick while it is worn.
void BuildSkinItem(GameObject& root) {
    RectTransform::Of(root).SetSizeDelta(kRowSize);
    auto& item = root.AddComponent<game::SkinItemBrk_Qv>();
    item.bgImage = root.AddComponent<Image>();
    item.mainButton = root.AddComponent<Button>();
    item.lockBGSprite = Sprite("SkinRowLocked", kRowSize);
    item.ownBGSprite = Sprite("SkinRowOwned", kRowSize);
    GameObject& avatar = CreateChild(root, "Avatar");
    RectTransform::Of(avatar).SetSizeDelta({130.f, 130.f});
    RectTransform::Of(avatar).SetAnchoredPosition({-290.f, 0.f});
    auto& picture = avatar.AddComponent<Image>();
    picture.raycastTarget = false;
    item.avatarImage = picture;
    item.descriptionText = Label(root, "Description", {400.f, 60.f}, {0.f, 0.f});

    GameObject& locked = CreateChild(root, "Locked");
    RectTransform::Of(locked).SetAnchoredPosition({290.f, 0.f});
    item.lockedGroup = &locked;
    Text& ads = Label(locked, "AdsText", {150.f, 50.f}, {0.f, 0.f});
    auto& adsLabel = locked.AddComponent<game::AdsTxt_Qv>();
    adsLabel.text = ads;
    item.adsText = adsLabel;

    GameObject& using_ = CreateChild(root, "Using");
    RectTransform::Of(using_).SetSizeDelta({80.f, 80.f});
    RectTransform::Of(using_).SetAnchoredPosition({290.f, 0.f});
    using_.AddComponent<Image>().raycastTarget = false;
    item.usingGroup = &using_;
}

// The shop-list tabs at the top, the skin rows under them; the video and wear buttons for the tapped
// skin at the bottom, the close button in the corner.
void BuildSkinGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::SkinGUIBrk_Qv>(root, true, 0.25f);
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 10;
    screen.tabTemplate = Prefab::Find(kSkinTabPrefab);

    GameObject& tabs = CreateChild(root, "Tabs");
    RectTransform::Of(tabs).SetSizeDelta({kRowSize.x, kTabSize.y});
    RectTransform::Of(tabs).SetAnchoredPosition({0.f, 650.f});
    auto& row = tabs.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 10.f;
    row.childAlignment = TextAnchor::MiddleLeft;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    screen.tabParent = &tabs.transform();

    GameObject& skins = CreateChild(root, "Skins");
    RectTransform::Of(skins).SetSizeDelta({kRowSize.x, 6.f * kRowSize.y + 100.f});
    RectTransform::Of(skins).SetAnchoredPosition({0.f, 50.f});
    auto& column = skins.AddComponent<VerticalLayoutGroup>();
    column.spacing = 20.f;
    column.childAlignment = TextAnchor::UpperCenter;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    auto& list = skins.AddComponent<game::SelectSkinListBrk_Qv>();
    list.itemTemplate = Prefab::Find(kSkinItemPrefab);
    list.itemParent = &skins.transform();
    screen.list = list;

    engine::Ref<game::SelectSkinListBrk_Qv> rows(&list);
    HudButton(root, "WatchButton", {-200.f, -700.f}).onClick.AddListener([rows] {
        if (rows) rows->Watch();
    });
    HudButton(root, "UseButton", {200.f, -700.f}).onClick.AddListener([rows] {
        if (rows) rows->OnClickUse();
    });

    Button& close = ScreenTemplate::CenterButton(root);
    RectTransform::Of(close.gameObject()).SetAnchoredPosition({440.f, 760.f});
    screen.closeButtons.emplace_back(&close);
}
}  // namespace

void RegisterSkinGUIBrk_QvPrefab() {
    RegisterPrefab(kSkinTabPrefab, BuildSkinTab);
    RegisterPrefab(kSkinItemPrefab, BuildSkinItem);
    RegisterPrefab("GUI/SkinGUIBrk_Qv", BuildSkinGUI);
}

}  // namespace content
