#include "content/Builders/BoosterButtons.h"

#include <string>

#include "content/Builders/Boosters.h"
#include "content/Builders/ChildObject.h"
#include "content/Builders/HudButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Animations/GraphicMove.h"
#include "game/GUI/BoosterButtonBrk_Qv.h"
#include "game/GUI/BoosterButton_Qv.h"
#include "game/GUI/CountDownGroupBrk_Qv.h"

namespace content {

namespace {

constexpr float kColumnX = -440.f;  // under the left column of screen buttons
constexpr float kTopY = 80.f;
constexpr float kStep = 140.f;

// Decorations over a button must not take its taps.
engine::GameObject& Decoration(engine::GameObject& parent, std::string name, engine::Vector2 position,
                               engine::Vector2 size) {
    engine::GameObject& go = CreateChild(parent, std::move(name));
    auto& rect = engine::RectTransform::Of(go);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return go;
}

engine::Text& DecorationText(engine::GameObject& parent, std::string name, engine::Vector2 position) {
    auto& text = Decoration(parent, std::move(name), position, {120.f, 40.f}).AddComponent<engine::Text>();
    text.raycastTarget = false;
    return text;
}

engine::Image& DecorationImage(engine::GameObject& parent, std::string name, engine::Vector2 position,
                               engine::Vector2 size) {
    auto& image = Decoration(parent, std::move(name), position, size).AddComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

void BuildBoosterButton(engine::GameObject& root, const game::BoosterBrk_Qv::Ptr& booster, float y) {
    engine::Button& button = HudButton(root, "Booster_" + booster->ID, {kColumnX, y});
    engine::GameObject& go = button.gameObject();
    button.GetComponent<engine::Image>()->sprite = booster->Avatar;
    auto& widget = go.AddComponent<game::BoosterButtonBrk_Qv>();
    widget.booster = booster;
    widget.rewardButton = button;
    widget.countText = DecorationText(go, "Count", {40.f, -45.f});
    widget.ads = DecorationImage(go, "Ads", {40.f, 45.f}, {40.f, 40.f});

    engine::GameObject& use = Decoration(go, "UseGroup", {0.f, 0.f}, {120.f, 120.f});
    auto& countDown = use.AddComponent<game::CountDownGroupBrk_Qv>();
    auto& fill = DecorationImage(use, "Progress", {0.f, 0.f}, {120.f, 120.f});
    fill.color = {0.f, 0.f, 0.f, 0.5f};
    countDown.progressImage = fill;
    countDown.timeText = DecorationText(use, "Time", {0.f, 0.f});
    countDown.suffixes = "s";
    widget.countDown = countDown;
    widget.useGroup = use;
}

}  // namespace

void BuildBoosterButtons(engine::GameObject& root) {
    float y = kTopY;
    for (const auto& booster : AllBoosters()) {
        if (!booster) continue;
        BuildBoosterButton(root, booster, y);
        y -= kStep;
    }
}

void BuildShieldButton(engine::GameObject& root) {
    auto shield = ShieldBooster();
    if (!shield) return;
    engine::Button& button = HudButton(root, "ShieldButton", {kColumnX, kTopY});
    engine::GameObject& go = button.gameObject();
    auto& widget = go.AddComponent<game::BoosterButton_Qv>();
    widget.booster = shield;
    widget.boosterBtn = button;
    widget.avatar.emplace_back(button.GetComponent<engine::Image>());
    widget.avatar.emplace_back(&DecorationImage(go, "Icon", {0.f, 10.f}, {80.f, 80.f}));
    widget.text = DecorationText(go, "Count", {0.f, -45.f});
    widget.adsImg = &DecorationImage(go, "Ads", {40.f, 45.f}, {40.f, 40.f}).gameObject();

    // The banner slides in over the screen's middle and hides again at the animation's end.
    engine::GameObject& banner = Decoration(root, "ShieldBanner", {0.f, 500.f}, {600.f, 120.f});
    DecorationText(banner, "Label", {0.f, 0.f}).text = "Shield saved you!";
    auto& move = banner.AddComponent<HjExtension::Animation::GraphicMove>();
    move.visibleConfigs.AnchorPosition = {0.f, 300.f};
    move.visibleConfigs.TimeDo = 1.f;
    move.hiddenConfigs.AnchorPosition = {0.f, 500.f};
    move.hiddenConfigs.TimeDo = 1.f;
    banner.SetActive(false);
    widget.boosterShow = &banner;
    widget.graphicMoveQx = move;
}

}  // namespace content
