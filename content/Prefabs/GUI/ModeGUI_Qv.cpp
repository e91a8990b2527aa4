#include "game/GUI/ModeGUI_Qv.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GUI/ModeItemList_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kCardSize{300.f, 460.f};

Button& CardButton(GameObject& card, const std::string& name, float y) {
    GameObject& go = CreateChild(card, name);
    auto& rect = RectTransform::Of(go);
    rect.SetSizeDelta({240.f, 90.f});
    rect.SetAnchoredPosition({0.f, y});
    go.AddComponent<Image>();
    return go.AddComponent<Button>();
}

// A card: the world's picture and description over a background; the play button shows while the
// world is playable, the lock with its video button while it is not.
void BuildModeItem(GameObject& root) {
    RectTransform::Of(root).SetSizeDelta(kCardSize);
    auto& bg = root.AddComponent<Image>();
    auto& card = root.AddComponent<game::ModeItem_Qv>();
    card.bgImage = bg;
    card.bg1 = Sprite("ModeCardWarm", kCardSize);
    card.bg2 = Sprite("ModeCardCool", kCardSize);

    GameObject& avatar = CreateChild(root, "Avatar");
    RectTransform::Of(avatar).SetSizeDelta({240.f, 200.f});
    RectTransform::Of(avatar).SetAnchoredPosition({0.f, 100.f});
    card.avatarImage = avatar.AddComponent<Image>();
    avatar.GetComponent<Image>()->raycastTarget = false;

    GameObject& name = CreateChild(root, "Name");
    RectTransform::Of(name).SetSizeDelta({280.f, 60.f});
    RectTransform::Of(name).SetAnchoredPosition({0.f, -40.f});
    auto& text = name.AddComponent<Text>();
    text.fontSize = 36;
    text.alignment = TextAnchor::MiddleCenter;
    card.nameText = text;

    Button& play = CardButton(root, "PlayButton", -160.f);
    Button& unlock = CardButton(root, "UnlockButton", -160.f);
    card.playButton = play;
    card.unlockButton = unlock;

    auto& group = root.AddComponent<game::TogglerGroup_Qv>();
    auto& playable = play.gameObject().AddComponent<game::ActiveToggler_Qv>();
    playable.activeOnOpen = true;
    auto& locked = unlock.gameObject().AddComponent<game::ActiveToggler_Qv>();
    locked.activeOnOpen = false;
    group.toggles = {&playable, &locked};
    card.lockToggler = group;
}

void BuildModeGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::ModeGUI_Qv>(root, true, 0.25f);
    // Opened from a play screen's mode button, the menu must take the taps over that screen's move area.
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 10;
    GameObject& cards = CreateChild(root, "Cards");
    RectTransform::Of(cards).SetSizeDelta({3.f * kCardSize.x + 80.f, kCardSize.y});
    auto& layout = cards.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 40.f;
    layout.childAlignment = TextAnchor::MiddleCenter;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    auto& list = cards.AddComponent<game::ModeItemList_Qv>();
    list.itemTemplate = Prefab::Find(kModeItemPrefab);
    list.itemParent = &cards.transform();
    screen.listItem = list;

    Button& close = ScreenTemplate::CenterButton(root);
    RectTransform::Of(close.gameObject()).SetAnchoredPosition({0.f, 400.f});
    screen.closeButtons.emplace_back(&close);
}
}  // namespace

void RegisterModeGUI_QvPrefab() {
    RegisterPrefab(kModeItemPrefab, BuildModeItem);
    RegisterPrefab("GUI/ModeGUI_Qv", BuildModeGUI);
}

}  // namespace content
