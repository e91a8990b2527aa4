#include "game/Roller/RollerGUI.h"

#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Roller/ListRollerItem.h"
#include "game/Roller/RollerItem.h"

namespace content {

namespace {

constexpr const char* kRollerItemPath = "GUI/Items/RollerItem";

engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
    engine::GameObject& go = CreateChild(parent, name);
    auto& rect = engine::RectTransform::Of(go);
    rect.SetSizeDelta({200.f, 50.f});
    rect.SetAnchoredPosition(position);
    auto& text = go.AddComponent<engine::Text>();
    text.raycastTarget = false;
    return text;
}

engine::GameObject& Group(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& go = CreateChild(parent, name);
    engine::RectTransform::Of(go).SetSizeDelta({900.f, 220.f});
    go.AddComponent<engine::Image>().raycastTarget = false;
    go.SetActive(false);
    return go;
}

// One roller's card: its picture, names and bonuses on the left, the buy, video and wear buttons on the
// right.
void BuildRollerItem(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({900.f, 220.f});
    auto& item = root.AddComponent<game::RollerItem>();
    engine::GameObject& avatar = CreateChild(root, "Avatar");
    engine::RectTransform::Of(avatar).SetSizeDelta({160.f, 160.f});
    engine::RectTransform::Of(avatar).SetAnchoredPosition({-360.f, 0.f});
    item.avatarImage = avatar.AddComponent<engine::Image>();
    item.avatarImage->raycastTarget = false;
    item.lockedGroup = Group(root, "Locked");
    item.usingGroup = Group(root, "Using");
    item.upgradeName = Label(root, "Name", {-120.f, 60.f});
    item.rarityText = Label(root, "Rarity", {-120.f, 10.f});
    item.descriptionText = Label(root, "Description", {-120.f, -40.f});
    item.valueSpeedText = Label(root, "Speed", {80.f, 60.f});
    item.valueMoneyBonusText = Label(root, "MoneyBonus", {80.f, 10.f});
    item.buyButton = HudButton(root, "BuyButton", {250.f, 0.f});
    item.priceText = item.buyButton->gameObject().AddComponent<game::PriceTextBrk_Qv>();
    item.priceText->priceText = Label(item.buyButton->gameObject(), "Price", {0.f, -50.f});
    item.rewardButton = HudButton(root, "RewardButton", {390.f, 0.f});
    item.adsText = item.rewardButton->gameObject().AddComponent<game::AdsTxt_Qv>();
    item.adsText->text = Label(item.rewardButton->gameObject(), "Ads", {0.f, -50.f});
    item.equipButton = HudButton(root, "EquipButton", {250.f, 0.f});
    item.equipButton->gameObject().SetActive(false);
}

}  // namespace

// The roller shop: a scrolling column of roller cards and a close button.
void RegisterRollerGUIPrefab() {
    RegisterPrefab(kRollerItemPath, BuildRollerItem);
    RegisterPrefab("GUI/RollerGUI", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::RollerGUI>(root, true, 0.25f);
        engine::GameObject& view = CreateChild(root, "Scroll");
        auto& viewRect = engine::RectTransform::Of(view);
        viewRect.SetSizeDelta({960.f, 1200.f});
        view.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.15f, 0.9f};
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.horizontal = false;
        engine::GameObject& content = CreateChild(view, "Content");
        auto& contentRect = engine::RectTransform::Of(content);
        contentRect.SetSizeDelta({900.f, 0.f});
        auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
        layout.spacing = 20.f;
        layout.childForceExpandHeight = false;
        scroll.content = contentRect;
        screen.scrollRect = scroll;
        auto& list = content.AddComponent<game::ListRollerItem>();
        list.itemTemplate = engine::Prefab::Find(kRollerItemPath);
        list.itemParent = content.transform();
        screen.list = list;
        screen.closeButton = HudButton(root, "CloseButton", {400.f, 700.f});
    });
}

}  // namespace content
