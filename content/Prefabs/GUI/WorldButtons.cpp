/*
 * Builds five kinds of world button from one shared body. Body lays down the image, the button and
 * the fill bar, adds the follower component of the requested type and wires it, then returns it so
 * that each builder can add only the labels its type needs. T must therefore have `button` and
 * `fillImage` fields. Every builder is registered under its own key, and the labels are left
 * without text here.
 */
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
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

TextStyle ButtonText(int fontSize) { return {fontSize, TextAnchor::MiddleCenter}; }

// Wraps the label in a price component on the same object and returns the component, which is what
// the followers' priceText fields take.
game::PriceTextBrk_Qv& Price(GameObject& root, Vector2 position) {
    Text& text = Label(root, "Price", {kButtonSize.x, 36.f}, position, ButtonText(26));
    auto& price = text.gameObject().AddComponent<game::PriceTextBrk_Qv>();
    price.priceText = text;
    return price;
}

// The button body: its image takes the tap, the fill bar behind the labels shows a stand-to-press wait.
template <typename T>
T& Body(GameObject& root) {
    SetRect(root, kButtonSize);
    root.AddComponent<Image>().color = {1.f, 1.f, 1.f, 0.9f};
    auto& button = root.AddComponent<Button>();
    // Created before the callers add their labels, which keeps the bar behind the text. Adding
    // labels ahead of Body would put the bar over them.
    Image& fillImage = Picture(root, "Fill", kButtonSize);
    // The fill method below only counts for a Filled image; with another type the bar would show
    // as a full block.
    fillImage.type = Image::Type::Filled;
    fillImage.fillMethod = Image::FillMethod::Horizontal;
    fillImage.color = {0.3f, 0.8f, 1.f, 0.6f};
    T& follower = root.AddComponent<T>();
    follower.button = button;
    follower.fillImage = fillImage;
    return follower;
}

// This kind has no labels, so the follower that Body returns is not needed.
void BuildPlain(GameObject& root) { Body<game::FollowTransformButtonBrk_Qv>(root); }

void BuildText(GameObject& root) {
    auto& follower = Body<game::TextButtonBrk_Qv>(root);
    follower.contentTextPro = Label(root, "Content", kButtonSize, {0.f, 0.f}, ButtonText(30));
}

void BuildBuy(GameObject& root) {
    auto& follower = Body<game::BuyButton_Qv>(root);
    // The only label of this kind, so it sits in the middle; the builders with a second line move
    // the price down to -22.
    follower.priceText = Price(root, {0.f, 0.f});
}

void BuildUpgrade(GameObject& root) {
    auto& follower = Body<game::UpgradeButtonBrk_Qv>(root);
    // Two lines of 36 at 22 and -22 leave a gap of 8, from -4 to 4, and reach 40 from the centre,
    // inside the body's half height of 45.
    follower.levelText = Label(root, "Level", {kButtonSize.x, 36.f}, {0.f, 22.f}, ButtonText(26));
    follower.priceText = Price(root, {0.f, -22.f});
}

void BuildUpgradeStrength(GameObject& root) {
    auto& follower = Body<game::UpgradeStrengthButtonBrk_Qv>(root);
    // Two labels of 100 side by side: this one spans -105 to -5 and the next 5 to 105, within the
    // body's half width of 110.
    follower.currentStrengthText = Label(root, "Strength", {100.f, 36.f}, {-55.f, 22.f}, ButtonText(26));
    follower.nextStrengthText = Label(root, "NextStrength", {100.f, 36.f}, {55.f, 22.f}, ButtonText(26));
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
