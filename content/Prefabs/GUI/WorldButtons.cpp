#include "content/Builders/ChildObject.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/World Button/BuyButton_Qv.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Gameplay/World Button/TextButtonBrk_Qv.h"
#include "game/Gameplay/World Button/UpgradeButtonBrk_Qv.h"
#include "game/Gameplay/World Button/UpgradeStrengthButtonBrk_Qv.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector2 kButtonSize{220.f, 90.f};

// A label over part of the button; labels never take the tap from the button.
Text& Label(GameObject& root, const char* name, Vector2 position, Vector2 size, int fontSize) {
    GameObject& go = CreateChild(root, name);
    auto& rect = RectTransform::Of(go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    auto& text = go.AddComponent<Text>();
    text.fontSize = fontSize;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    return text;
}

game::PriceTextBrk_Qv& Price(GameObject& root, Vector2 position) {
    Text& text = Label(root, "Price", position, {kButtonSize.x, 36.f}, 26);
    auto& price = text.gameObject().AddComponent<game::PriceTextBrk_Qv>();
    price.priceText = text;
    return price;
}

// The button body: its image takes the tap, the fill bar behind the labels shows a stand-to-press wait.
template <typename T>
T& Body(GameObject& root) {
    RectTransform::Of(root).SetSizeDelta(kButtonSize);
    root.AddComponent<Image>().color = {1.f, 1.f, 1.f, 0.9f};
    auto& button = root.AddComponent<Button>();
    GameObject& fill = CreateChild(root, "Fill");
    RectTransform::Of(fill).SetSizeDelta(kButtonSize);
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.type = Image::Type::Filled;
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    fillImage.color = {0.3f, 0.8f, 1.f, 0.6f};
    fillImage.raycastTarget = false;
    T& follower = root.AddComponent<T>();
    follower.button = button;
    follower.fillImage = fillImage;
    return follower;
}

void BuildPlain(GameObject& root) { Body<game::FollowTransformButtonBrk_Qv>(root); }

void BuildText(GameObject& root) {
    auto& follower = Body<game::TextButtonBrk_Qv>(root);
    follower.contentTextPro = Label(root, "Content", {0.f, 0.f}, kButtonSize, 30);
}

void BuildBuy(GameObject& root) {
    auto& follower = Body<game::BuyButton_Qv>(root);
    follower.priceText = Price(root, {0.f, 0.f});
}

void BuildUpgrade(GameObject& root) {
    auto& follower = Body<game::UpgradeButtonBrk_Qv>(root);
    follower.levelText = Label(root, "Level", {0.f, 22.f}, {kButtonSize.x, 36.f}, 26);
    follower.priceText = Price(root, {0.f, -22.f});
}

void BuildUpgradeStrength(GameObject& root) {
    auto& follower = Body<game::UpgradeStrengthButtonBrk_Qv>(root);
    follower.currentStrengthText = Label(root, "Strength", {-55.f, 22.f}, {100.f, 36.f}, 26);
    follower.nextStrengthText = Label(root, "NextStrength", {55.f, 22.f}, {100.f, 36.f}, 26);
    follower.priceText = Price(root, {0.f, -22.f});
}

}  // namespace

void RegisterWorldButtonPrefabs() {
    RegisterPrefab(kWorldButtonPrefab, BuildPlain);
    RegisterPrefab(kTextButtonPrefab, BuildText);
    RegisterPrefab(kBuyButtonPrefab, BuildBuy);
    RegisterPrefab(kUpgradeButtonPrefab, BuildUpgrade);
    RegisterPrefab(kUpgradeStrengthButtonPrefab, BuildUpgradeStrength);
}

}  // namespace content
