#include "content/Builders/HudWidgets.h"

#include "content/Builders/ChildObject.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GUI/ButtonTutorialBrk_Qv.h"
#include "game/GUI/CoinBarBrk_Qv.h"
#include "game/GUI/GetPointBarBrk_Qv.h"
#include "game/GUI/JumpBarWq.h"
#include "game/GUI/JumpBar_Qv.h"
#include "game/GUI/JumpIconBrk_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/SettingGroup_Qv.h"
#include "game/GUI/SpeedBarWq.h"
#include "game/GUI/SpeedBar_Qv.h"
#include "game/GUI/StrengthBarBrk_Qv.h"
#include "game/GUI/StrengthExpBar_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr Vector2 kBarSize{260.f, 70.f};
const Sprite kCoinSprite("Coin", {64.f, 64.f});

GameObject& Widget(GameObject& root, const std::string& name, Vector2 position, Vector2 size = kBarSize) {
    GameObject& go = CreateChild(root, name);
    auto& rect = RectTransform::Of(go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return go;
}

Image& Picture(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
               Sprite sprite = {}) {
    auto& image = Widget(parent, name, position, size).AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;  // widgets show; the buttons under them take the taps
    return image;
}

Text& Label(GameObject& parent, const std::string& name, Vector2 position, Vector2 size = {180.f, 60.f}) {
    auto& text = Widget(parent, name, position, size).AddComponent<Text>();
    text.fontSize = 36;
    text.alignment = TextAnchor::MiddleLeft;
    text.raycastTarget = false;
    return text;
}

// A value label: an icon and a number.
template <typename T>
T& ValueBar(GameObject& root, const std::string& name, Vector2 position, const char* icon,
            Ref<Text> T::*field) {
    GameObject& go = Widget(root, name, position);
    Picture(go, "Icon", {-90.f, 0.f}, {60.f, 60.f}, Sprite(icon, {60.f, 60.f}));
    auto& bar = go.AddComponent<T>();
    bar.*field = Label(go, "Value", {40.f, 0.f});
    return bar;
}

void BuildCoinIcon(GameObject& root) {
    RectTransform::Of(root).SetSizeDelta(kCoinSprite.size());
    auto& icon = root.AddComponent<game::JumpIconBrk_Qv>();
    icon.iconImage = root.AddComponent<Image>();
    icon.iconImage->raycastTarget = false;
}
}  // namespace

void RegisterHudWidgetPrefabs() { RegisterPrefab(kCoinIconPrefab, BuildCoinIcon); }

game::CoinBarBrk_Qv& BuildCoinBar(GameObject& root, Vector2 position) {
    GameObject& go = Widget(root, "CoinBar", position, {320.f, 80.f});
    Picture(go, "Back", {0.f, 0.f}, {320.f, 80.f});
    Image& target = Picture(go, "CoinIcon", {-120.f, 0.f}, kCoinSprite.size(), kCoinSprite);
    auto& bar = go.AddComponent<game::CoinBarBrk_Qv>();
    bar.coinText = Label(go, "Money", {40.f, 0.f}, {220.f, 60.f});
    auto& fly = go.AddComponent<game::GetPointBarBrk_Qv>();
    fly.target = target;
    fly.iconTemplate = Prefab::Find(kCoinIconPrefab);
    bar.getPoint = fly;
    // The coins burst out of the middle of the screen, where the player stands.
    bar.getCoinPosition = Widget(root, "CoinSpawn", {0.f, 0.f}, {1.f, 1.f}).transform();
    return bar;
}

game::StrengthBarBrk_Qv& BuildStrengthBar(GameObject& root, Vector2 position) {
    return ValueBar(root, "StrengthBar", position, "Strength", &game::StrengthBarBrk_Qv::strengthText);
}

game::StrengthExpBar_Qv& BuildStrengthExpBar(GameObject& root, Vector2 position) {
    GameObject& go = Widget(root, "StrengthExpBar", position, {400.f, 60.f});
    auto& bar = go.AddComponent<game::StrengthExpBar_Qv>();
    Image& fill = Picture(go, "Fill", {0.f, 0.f}, {400.f, 60.f});
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    bar.progressImage = fill;
    bar.levelText = Label(go, "Level", {-260.f, 0.f}, {120.f, 60.f});
    bar.currentText = Label(go, "Current", {-60.f, 0.f});
    bar.requireText = Label(go, "Require", {120.f, 0.f});
    return bar;
}

game::SpeedBar_Qv& BuildSpeedBar(GameObject& root, Vector2 position) {
    return ValueBar(root, "SpeedBar", position, "Speed", &game::SpeedBar_Qv::speedText);
}

game::JumpBar_Qv& BuildJumpBar(GameObject& root, Vector2 position) {
    return ValueBar(root, "JumpBar", position, "Jump", &game::JumpBar_Qv::jumpText);
}

game::SpeedBarWq& BuildSpeedBarWq(GameObject& root, Vector2 position) {
    return ValueBar(root, "SpeedBar", position, "Speed", &game::SpeedBarWq::speedText);
}

game::JumpBarWq& BuildJumpBarWq(GameObject& root, Vector2 position) {
    return ValueBar(root, "JumpBar", position, "Jump", &game::JumpBarWq::jumpText);
}

game::SettingGroup_Qv& BuildSettingGroup(GameObject& root, Vector2 position) {
    GameObject& go = Widget(root, "SettingGroup", position, {500.f, 80.f});
    Label(go, "Title", {-160.f, 0.f}, {160.f, 60.f}).text = "View";
    GameObject& handle = Widget(go, "FovSlider", {80.f, 0.f}, {320.f, 60.f});
    handle.AddComponent<Image>();
    auto& slider = handle.AddComponent<Slider>();
    auto& group = go.AddComponent<game::SettingGroup_Qv>();
    group.fovSetting = slider;
    return group;
}

game::ButtonTutorialBrk_Qv& BuildButtonTutorial(Button& button, const std::string& id) {
    GameObject& go = button.gameObject();
    auto& tutorial = go.AddComponent<game::ButtonTutorialBrk_Qv>();
    tutorial.id = id;
    tutorial.attackButton = button;
    Image& pointer =
        Picture(go, "TutorialPointer", {60.f, -60.f}, {80.f, 80.f}, Sprite("Hand", {80.f, 80.f}));
    tutorial.tutorial = pointer.gameObject();
    return tutorial;
}

void BuildLavaHudWidgets(GameObject& root) {
    BuildCoinBar(root, {0.f, 860.f});
    BuildSpeedBar(root, {-300.f, 740.f});
    BuildJumpBar(root, {300.f, 740.f});
    const auto* screen = root.GetComponent<game::PlayGUIBrk_Qv>();
    if (screen && screen->rebirthButton) BuildButtonTutorial(*screen->rebirthButton, "rebirth");
}

void BuildJumpHudWidgets(GameObject& root) {
    BuildCoinBar(root, {0.f, 860.f});
    BuildSpeedBarWq(root, {-300.f, 740.f});
    BuildJumpBarWq(root, {300.f, 740.f});
}

void BuildRollerHudWidgets(GameObject& root) {
    BuildCoinBar(root, {0.f, 860.f});
    BuildStrengthBar(root, {-300.f, 740.f});
    BuildStrengthExpBar(root, {0.f, 640.f});
}

}  // namespace content
