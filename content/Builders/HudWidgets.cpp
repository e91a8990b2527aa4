/*
 * Assembles the bars, the settings group and the tutorial pointer that play screens carry, out of
 * panels, pictures and labels. The pattern is to create a panel, add the game component to it and
 * store the child labels and images in that component's fields, so the component finds its parts
 * without searching. Three mode functions at the end place a fixed selection of these widgets on a
 * screen's root. The coin bar also relies on the flying coin's template, which is registered
 * separately under a path.
 */
#include "content/Builders/HudWidgets.h"

#include "content/Builders/UiKit.h"
#include "content/Registry.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Slider.h"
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

// Bar values read left-aligned beside their icons.
constexpr TextStyle kValueText{36, TextAnchor::MiddleLeft};
constexpr Vector2 kValueSize{180.f, 60.f};

// A value label: an icon and a number.
template <typename T>
T& ValueBar(GameObject& root, const std::string& name, Vector2 position, const char* icon,
            Ref<Text> T::*field) {
    // The member pointer tells which field of T receives the label, so one template serves
    // components whose text fields have different names. Inside the 260 wide panel the icon covers
    // x -120 to -60 and the value -50 to 130, so a wider icon would run into the number.
    GameObject& go = Panel(root, name, kBarSize, position);
    Picture(go, "Icon", {60.f, 60.f}, {-90.f, 0.f}, Sprite(icon, {60.f, 60.f}));
    auto& bar = go.AddComponent<T>();
    bar.*field = Label(go, "Value", kValueSize, {40.f, 0.f}, kValueText);
    return bar;
}

void BuildCoinIcon(GameObject& root) {
    SetRect(root, kCoinSprite.size());
    auto& icon = root.AddComponent<game::JumpIconBrk_Qv>();
    icon.iconImage = root.AddComponent<Image>();
    // Coins fly across the screen, so they must not catch the touches meant for the buttons
    // beneath them.
    icon.iconImage->raycastTarget = false;
}
}  // namespace

// Belongs before the first BuildCoinBar call, which looks the template up by this same path.
void RegisterHudWidgetPrefabs() { RegisterPrefab(kCoinIconPrefab, BuildCoinIcon); }

game::CoinBarBrk_Qv& BuildCoinBar(GameObject& root, Vector2 position) {
    GameObject& go = Panel(root, "CoinBar", {320.f, 80.f}, position);
    Picture(go, "Back", {320.f, 80.f}, {0.f, 0.f});
    Image& target = Picture(go, "CoinIcon", kCoinSprite.size(), {-120.f, 0.f}, kCoinSprite);
    auto& bar = go.AddComponent<game::CoinBarBrk_Qv>();
    bar.coinText = Label(go, "Money", {220.f, 60.f}, {40.f, 0.f}, kValueText);
    auto& fly = go.AddComponent<game::GetPointBarBrk_Qv>();
    fly.target = target;
    // The bar and the flying-coin component sit on one object and are joined here: the coin
    // component gets its target icon and template, then the bar gets the component.
    fly.iconTemplate = Prefab::Find(kCoinIconPrefab);
    bar.getPoint = fly;
    // The coins burst out of the middle of the screen, where the player stands.
    bar.getCoinPosition = Panel(root, "CoinSpawn", {1.f, 1.f}, {0.f, 0.f}).transform();
    return bar;
}

game::StrengthBarBrk_Qv& BuildStrengthBar(GameObject& root, Vector2 position) {
    return ValueBar(root, "StrengthBar", position, "Strength", &game::StrengthBarBrk_Qv::strengthText);
}

game::StrengthExpBar_Qv& BuildStrengthExpBar(GameObject& root, Vector2 position) {
    GameObject& go = Panel(root, "StrengthExpBar", {400.f, 60.f}, position);
    auto& bar = go.AddComponent<game::StrengthExpBar_Qv>();
    // The fill is created before the labels so that the numbers are drawn over it. The level label
    // spans x -320 to -200 and so ends exactly where the 400 wide fill begins.
    Image& fill = Picture(go, "Fill", {400.f, 60.f}, {0.f, 0.f});
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    bar.progressImage = fill;
    bar.levelText = Label(go, "Level", {120.f, 60.f}, {-260.f, 0.f}, kValueText);
    bar.currentText = Label(go, "Current", kValueSize, {-60.f, 0.f}, kValueText);
    bar.requireText = Label(go, "Require", kValueSize, {120.f, 0.f}, kValueText);
    return bar;
}

game::SpeedBar_Qv& BuildSpeedBar(GameObject& root, Vector2 position) {
    return ValueBar(root, "SpeedBar", position, "Speed", &game::SpeedBar_Qv::speedText);
}

game::JumpBar_Qv& BuildJumpBar(GameObject& root, Vector2 position) {
    return ValueBar(root, "JumpBar", position, "Jump", &game::JumpBar_Qv::jumpText);
}

// Same look and object name as BuildSpeedBar, with a different component type; a screen takes one
// or the other.
game::SpeedBarWq& BuildSpeedBarWq(GameObject& root, Vector2 position) {
    return ValueBar(root, "SpeedBar", position, "Speed", &game::SpeedBarWq::speedText);
}

game::JumpBarWq& BuildJumpBarWq(GameObject& root, Vector2 position) {
    return ValueBar(root, "JumpBar", position, "Jump", &game::JumpBarWq::jumpText);
}

game::SettingGroup_Qv& BuildSettingGroup(GameObject& root, Vector2 position) {
    GameObject& go = Panel(root, "SettingGroup", {500.f, 80.f}, position);
    Label(go, "Title", {160.f, 60.f}, {-160.f, 0.f}, kValueText).text = "View";
    // The slider spans x -80 to 240 and the title -240 to -80, so they meet without overlapping;
    // widening one means moving the other.
    GameObject& handle = Panel(go, "FovSlider", {320.f, 60.f}, {80.f, 0.f});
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
        Picture(go, "TutorialPointer", {80.f, 80.f}, {60.f, -60.f}, Sprite("Hand", {80.f, 80.f}));
    tutorial.tutorial = pointer.gameObject();
    return tutorial;
}

void BuildLavaHudWidgets(GameObject& root) {
    BuildCoinBar(root, {0.f, 860.f});
    BuildSpeedBar(root, {-300.f, 740.f});
    BuildJumpBar(root, {300.f, 740.f});
    // The screen component must already be on the root with its rebirth button assigned when this
    // runs; otherwise the pointer is silently left out.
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
