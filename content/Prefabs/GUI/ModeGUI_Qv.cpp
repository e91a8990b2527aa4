/*
 * Builds a menu of world cards from two prefabs: a card, and the screen that lists it. The screen
 * does not create cards itself; it gives its list component the card prefab and a row to put the
 * copies in. Each card carries both a play and an unlock button, and a toggler group decides which
 * of them is seen.
 */
#include "game/GUI/ModeGUI_Qv.h"

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "game/GUI/ModeItemList_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Common/ActiveToggler_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kCardSize{300.f, 460.f};

Button& CardButton(GameObject& card, const std::string& name, float y) {
    GameObject& go = Panel(card, name, {240.f, 90.f}, {0.f, y});
    go.AddComponent<Image>();
    return go.AddComponent<Button>();
}

// A card: the world's picture and description over a background; the play button shows while the
// world is playable, the lock with its video button while it is not.
void BuildModeItem(GameObject& root) {
    SetRect(root, kCardSize);
    auto& bg = root.AddComponent<Image>();
    auto& card = root.AddComponent<game::ModeItem_Qv>();
    card.bgImage = bg;
    // Both backgrounds are loaded at the card's own size and kept on the card; bgImage is given
    // neither of them here.
    card.bg1 = Sprite("ModeCardWarm", kCardSize);
    card.bg2 = Sprite("ModeCardCool", kCardSize);

    card.avatarImage = Picture(root, "Avatar", {240.f, 200.f}, {0.f, 100.f});
    card.nameText = Label(root, "Name", {280.f, 60.f}, {0.f, -40.f}, {36, TextAnchor::MiddleCenter, true});

    // Both buttons take the same spot, so they would overlap if shown together; the togglers below
    // keep them apart.
    Button& play = CardButton(root, "PlayButton", -160.f);
    Button& unlock = CardButton(root, "UnlockButton", -160.f);
    card.playButton = play;
    card.unlockButton = unlock;

    auto& group = root.AddComponent<game::TogglerGroup_Qv>();
    auto& playable = play.gameObject().AddComponent<game::ActiveToggler_Qv>();
    // The two togglers answer the same group with opposite settings: open shows play and hides
    // unlock, closed does the reverse.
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
    // Wide enough for three cards and the two 40 gaps between them: 3 * 300 + 80 = 980.
    GameObject& cards = Panel(root, "Cards", {3.f * kCardSize.x + 80.f, kCardSize.y});
    Row(cards, 40.f, TextAnchor::MiddleCenter);
    auto& list = cards.AddComponent<game::ModeItemList_Qv>();
    // Looked up by the same constant the card is registered under, so the two must stay in step.
    list.itemTemplate = Prefab::Find(kModeItemPrefab);
    list.itemParent = &cards.transform();
    screen.listItem = list;

    screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {0.f, 400.f}));
}
}  // namespace

// The card goes in first, so its name is known by the time BuildModeGUI looks it up.
void RegisterModeGUI_QvPrefab() {
    RegisterPrefab(kModeItemPrefab, BuildModeItem);
    RegisterPrefab("GUI/ModeGUI_Qv", BuildModeGUI);
}

}  // namespace content
