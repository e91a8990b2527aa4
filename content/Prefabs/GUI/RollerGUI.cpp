/*
 * Builds a shop from two prefabs: a card for one roller, and a window whose list component fills a
 * scrolling column with such cards. The card's component holds references to all its texts,
 * buttons and state groups, so a copy can be filled in and switched between states without
 * searching its children. In the window, one content object is at once what scrolls, what lays out
 * the cards and what parents them.
 */
#include "game/Roller/RollerGUI.h"

#include <string>

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/ui/ScrollRect.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Roller/ListRollerItem.h"
#include "game/Roller/RollerItem.h"

namespace content {

namespace {

constexpr const char* kRollerItemPath = "GUI/Items/RollerItem";

constexpr engine::Vector2 kLineSize{200.f, 50.f};

// A picture the size of the whole card that marks one state, hidden until the card's component
// turns it on.
engine::GameObject& Group(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = Picture(parent, name, {900.f, 220.f}).gameObject();
    go.SetActive(false);
    return go;
}

// One roller's card: its picture, names and bonuses on the left, the buy, video and wear buttons on the
// right.
void BuildRollerItem(engine::GameObject& root) {
    SetRect(root, {900.f, 220.f});
    auto& item = root.AddComponent<game::RollerItem>();
    item.avatarImage = Picture(root, "Avatar", {160.f, 160.f}, {-360.f, 0.f});
    item.lockedGroup = Group(root, "Locked");
    item.usingGroup = Group(root, "Using");
    // Labels are 200 wide, so this column spans x -220 to -20 and the figures at x 80 span -20 to
    // 180, side by side without overlap.
    item.upgradeName = Label(root, "Name", kLineSize, {-120.f, 60.f});
    item.rarityText = Label(root, "Rarity", kLineSize, {-120.f, 10.f});
    item.descriptionText = Label(root, "Description", kLineSize, {-120.f, -40.f});
    item.valueSpeedText = Label(root, "Speed", kLineSize, {80.f, 60.f});
    item.valueMoneyBonusText = Label(root, "MoneyBonus", kLineSize, {80.f, 10.f});
    item.buyButton = HudButton(root, "BuyButton", {250.f, 0.f});
    // The price component sits on the buy button with its label as a child, so the price is hidden
    // along with the button.
    item.priceText = item.buyButton->gameObject().AddComponent<game::PriceTextBrk_Qv>();
    item.priceText->priceText = Label(item.buyButton->gameObject(), "Price", kLineSize, {0.f, -50.f});
    item.rewardButton = HudButton(root, "RewardButton", {390.f, 0.f});
    item.adsText = item.rewardButton->gameObject().AddComponent<game::AdsTxt_Qv>();
    item.adsText->text = Label(item.rewardButton->gameObject(), "Ads", kLineSize, {0.f, -50.f});
    // Shares its spot with the buy button and so starts hidden; showing it calls for hiding buy.
    item.equipButton = HudButton(root, "EquipButton", {250.f, 0.f});
    item.equipButton->gameObject().SetActive(false);
}

}  // namespace

// The roller shop: a scrolling column of roller cards and a close button.
void RegisterRollerGUIPrefab() {
    // The card is registered first under the path that the window uses to find it.
    RegisterPrefab(kRollerItemPath, BuildRollerItem);
    RegisterPrefab("GUI/RollerGUI", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::RollerGUI>(root, true, 0.25f);
        engine::GameObject& view = Panel(root, "Scroll", {960.f, 1200.f});
        view.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.15f, 0.9f};
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        // With sideways movement off, the column scrolls up and down alone.
        scroll.horizontal = false;
        // The height starts at zero, since the number of cards is not known here.
        engine::GameObject& content = Panel(view, "Content", {900.f, 0.f});
        auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
        layout.spacing = 20.f;
        // Cards keep their own 220 height instead of being stretched. Five of them with four gaps
        // of 20 take 1180, which just fits the 1200 view.
        layout.childForceExpandHeight = false;
        scroll.content = engine::RectTransform::Of(content);
        screen.scrollRect = scroll;
        auto& list = content.AddComponent<game::ListRollerItem>();
        list.itemTemplate = engine::Prefab::Find(kRollerItemPath);
        list.itemParent = content.transform();
        screen.list = list;
        // A child of the root, not of the content, so it stays put while the cards scroll; at y
        // 700 it is centred above the view's top edge at 600.
        screen.closeButton = HudButton(root, "CloseButton", {400.f, 700.f});
    });
}

}  // namespace content
