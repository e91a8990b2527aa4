/*
 * Builds booster buttons and wires their parts into the widgets that drive them. The column gives
 * each loaded booster a button with a count, an ads picture and a countdown group; the shield
 * button has no countdown but comes with a sliding banner. Both take their boosters from the
 * shared loaders and pass over those that are null.
 */
#include "content/Builders/BoosterButtons.h"

#include <string>

#include "content/Builders/Boosters.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/UiKit.h"
#include "foundation/Scripts/Animations/GraphicMove.h"
#include "game/GUI/BoosterButtonBrk_Qv.h"
#include "game/GUI/BoosterButton_Qv.h"
#include "game/GUI/CountDownGroupBrk_Qv.h"

namespace content {

namespace {

constexpr float kColumnX = -440.f;  // under the left column of screen buttons
constexpr float kTopY = 80.f;
constexpr float kStep = 140.f;
constexpr engine::Vector2 kCaptionSize{120.f, 40.f};

// `booster` must not be null: its id names the button and its avatar becomes the button's picture.
// Only the height differs between buttons.
void BuildBoosterButton(engine::GameObject& root, const game::BoosterBrk_Qv::Ptr& booster, float y) {
    engine::Button& button = HudButton(root, "Booster_" + booster->ID, {kColumnX, y});
    engine::GameObject& go = button.gameObject();
    button.GetComponent<engine::Image>()->sprite = booster->Avatar;
    auto& widget = go.AddComponent<game::BoosterButtonBrk_Qv>();
    widget.booster = booster;
    widget.rewardButton = button;
    widget.countText = Label(go, "Count", kCaptionSize, {40.f, -45.f});
    widget.ads = Picture(go, "Ads", {40.f, 40.f}, {40.f, 45.f});

    // The dark progress picture and the time label are both built under this one object, so the
    // widget can treat them as a group. It has the same 120 by 120 size as the progress picture.
    engine::GameObject& use = Panel(go, "UseGroup", {120.f, 120.f}, {0.f, 0.f});
    auto& countDown = use.AddComponent<game::CountDownGroupBrk_Qv>();
    auto& fill = Picture(use, "Progress", {120.f, 120.f}, {0.f, 0.f});
    // Black at half opacity, so the avatar stays visible beneath it.
    fill.color = {0.f, 0.f, 0.f, 0.5f};
    countDown.progressImage = fill;
    countDown.timeText = Label(use, "Time", kCaptionSize, {0.f, 0.f});
    countDown.suffixes = "s";
    widget.countDown = countDown;
    widget.useGroup = use;
}

}  // namespace

void BuildBoosterButtons(engine::GameObject& root) {
    float y = kTopY;
    for (const auto& booster : AllBoosters()) {
        // Skipped before `y` moves, so a missing booster leaves no gap. Five present ones sit at
        // 80, -60, -200, -340 and -480.
        if (!booster) continue;
        BuildBoosterButton(root, booster, y);
        y -= kStep;
    }
}

void BuildShieldButton(engine::GameObject& root) {
    auto shield = ShieldBooster();
    if (!shield) return;
    // The same place as the first button of the column, so the two builders would overlap on one
    // root.
    engine::Button& button = HudButton(root, "ShieldButton", {kColumnX, kTopY});
    engine::GameObject& go = button.gameObject();
    auto& widget = go.AddComponent<game::BoosterButton_Qv>();
    widget.booster = shield;
    widget.boosterBtn = button;
    // Two images go into the avatar list: the button's own and the smaller icon on top of it.
    widget.avatar.emplace_back(button.GetComponent<engine::Image>());
    widget.avatar.emplace_back(&Picture(go, "Icon", {80.f, 80.f}, {0.f, 10.f}));
    widget.text = Label(go, "Count", kCaptionSize, {0.f, -45.f});
    widget.adsImg = &Picture(go, "Ads", {40.f, 40.f}, {40.f, 45.f}).gameObject();

    // The banner slides in over the screen's middle and hides again at the animation's end.
    engine::GameObject& banner = Panel(root, "ShieldBanner", {600.f, 120.f}, {0.f, 500.f});
    Label(banner, "Label", kCaptionSize, {0.f, 0.f}).text = "Shield saved you!";
    auto& move = banner.AddComponent<HjExtension::Animation::GraphicMove>();
    // The banner is created at the hidden position, y 500, and moves to 300 when shown; each way
    // is set to take 1.
    move.visibleConfigs.AnchorPosition = {0.f, 300.f};
    move.visibleConfigs.TimeDo = 1.f;
    move.hiddenConfigs.AnchorPosition = {0.f, 500.f};
    move.hiddenConfigs.TimeDo = 1.f;
    // Switched off last, after its label and animation are in place; the widget keeps both the
    // banner and its animation.
    banner.SetActive(false);
    widget.boosterShow = &banner;
    widget.graphicMoveQx = move;
}

}  // namespace content
