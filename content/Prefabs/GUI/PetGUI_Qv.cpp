/*
 * Builds the pet window from two prefabs: one row for a pet, and the screen with a column that the
 * list component fills with such rows. A row is built with every button, group and background it
 * may need, and its component is given references to them so that it can switch between states
 * later. The totals at the top are run by components of their own on the root, apart from the
 * screen's fields.
 */
#include "game/GUI/PetGUI_Qv.h"

#include <array>
#include <string>

#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/GUI/PetBonusUI_Qv.h"
#include "game/GUI/PetCountText_Qv.h"
#include "game/GUI/PetItemList_Qv.h"
#include "game/GUI/PetItem_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kRowSize{900.f, 180.f};

constexpr TextStyle kRowText{36, TextAnchor::MiddleCenter};
constexpr TextStyle kSmallText{30, TextAnchor::MiddleCenter};

// The five action buttons share the right end of the row; the row's state shows at most two at once.
Button& ActionButton(GameObject& row, const std::string& name, Vector2 at) {
    GameObject& go = Panel(row, name, {200.f, 80.f}, at);
    go.AddComponent<Image>();
    return go.AddComponent<Button>();
}

void BuildPetItem(GameObject& root) {
    SetRect(root, kRowSize);
    auto& row = root.AddComponent<game::PetItem_Qv>();
    row.bgImage = root.AddComponent<Image>();
    // One background per rarity, Common to Emerald.
    static constexpr std::array<const char*, 8> kBackgrounds{"PetBgCommon",    "PetBgRare",   "PetBgEpic",
                                                             "PetBgLegendary", "PetBgMythic", "PetBgGod",
                                                             "PetBgHalloween", "PetBgEmerald"};
    // The order matters: a sprite's place in bgSprites is the rarity's place in the list, so a new
    // rarity needs its sprite at the matching index.
    for (const char* name : kBackgrounds) row.bgSprites.emplace_back(name, kRowSize);

    row.avatarImage = Picture(root, "Avatar", {150.f, 150.f}, {-360.f, 0.f});
    row.bonusText = Label(root, "Bonus", {180.f, 60.f}, {-180.f, 30.f}, kRowText);
    Text& price = Label(root, "Price", {180.f, 50.f}, {-180.f, -40.f}, kSmallText);
    // The price component sits on the label's own object and writes to that label; the row keeps
    // the component rather than the text.
    auto& priceText = price.gameObject().AddComponent<game::PriceTextBrk_Qv>();
    priceText.priceText = price;
    row.priceText = priceText;

    row.buyButton = ActionButton(root, "BuyButton", {100.f, 0.f});
    // Get, ads, equip and unequip all stand at x 320, so no two of them can show together without
    // overlapping. Buy stands apart: at 200 wide it spans 0 to 200, and the others 220 to 420.
    row.getButton = ActionButton(root, "GetButton", {320.f, 0.f});
    Button& ads = ActionButton(root, "AdsButton", {320.f, 0.f});
    row.adsButton = ads;
    Text& adsLabel = Label(ads.gameObject(), "Count", {180.f, 60.f}, {0.f, 0.f}, kSmallText);
    // Unlike the price, this component sits on the button, with its label as a child, so the count
    // is hidden along with the button.
    auto& adsText = ads.gameObject().AddComponent<game::AdsTxt_Qv>();
    adsText.text = adsLabel;
    row.adPriceText = adsText;
    row.equipButton = ActionButton(root, "EquipButton", {320.f, 0.f});
    row.unequipButton = ActionButton(root, "UnequipButton", {320.f, 0.f});

    GameObject& lock = Panel(root, "Lock", kRowSize, {0.f, 0.f});
    lock.AddComponent<Image>().color = {0.f, 0.f, 0.f, 0.6f};  // takes the taps: a locked row does nothing
    row.lockGroup = lock;
    // A 60 square flush with the row's top left corner: x from -450 to -390, y from 30 to 90.
    row.usingGroup = Picture(root, "Using", {60.f, 60.f}, {-420.f, 60.f}).gameObject();
}

void BuildPetGUI(GameObject& root) {
    auto& screen = ScreenTemplate::Build<game::PetGUI_Qv>(root, true, 0.25f);
    // Opened from a play screen, the window must take the taps over that screen's move area.
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = 10;

    // Five rows of 180 and four gaps of 20 make 980. Centred on y 60, the column runs from 550
    // down to -430, clear of the button below, whose top edge is at -550.
    GameObject& rows = Panel(root, "Pets", {kRowSize.x, 5.f * kRowSize.y + 80.f}, {0.f, 60.f});
    Column(rows, 20.f, TextAnchor::UpperCenter);
    auto& list = rows.AddComponent<game::PetItemList_Qv>();
    list.itemTemplate = Prefab::Find(kPetItemPrefab);
    // The list's own object is also the parent of the rows, so the column layout added above
    // places them.
    list.itemParent = &rows.transform();
    screen.pets = list;

    GameObject& best = Panel(root, "EquipBestButton", {300.f, 100.f}, {-200.f, -600.f});
    best.AddComponent<Image>();
    screen.equipBestButton = best.AddComponent<Button>();

    // Neither this component nor the bonus one is stored on the screen; each holds its label
    // directly.
    root.AddComponent<game::PetCountText_Qv>().text =
        Label(root, "Count", {200.f, 60.f}, {-300.f, 640.f}, kRowText);
    root.AddComponent<game::PetBonusUI_Qv>().text =
        Label(root, "Bonus", {200.f, 60.f}, {300.f, 640.f}, kRowText);

    screen.closeButtons.emplace_back(&ScreenTemplate::CenterButton(root, "CloseButton", {400.f, 760.f}));
}

}  // namespace

// The row is registered ahead of the window, which finds it by the same constant.
void RegisterPetGUI_QvPrefab() {
    RegisterPrefab(kPetItemPrefab, BuildPetItem);
    RegisterPrefab("GUI/PetGUI_Qv", BuildPetGUI);
}

}  // namespace content
