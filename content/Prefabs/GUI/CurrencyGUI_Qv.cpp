/*
 * Assembles the variant's HUD as one prefab. Each helper adds its panels under the shared root,
 * attaches the widget component and wires the texts, pictures and buttons that component works
 * with. The registered builder sets up the screen and its canvas first, then the touch area, then
 * the widgets, and adds the tutorials last, when the rest of the HUD is in place. The helpers pass
 * nothing to one another; the root is all they share.
 */
#include "variant/Scripts/GUI/CurrencyGUI_Qv.h"

#include <string>

#include "content/Builders/HudButton.h"
#include "content/Builders/HudWidgets.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Builders/VariantBoosters.h"
#include "content/Builders/VariantTutorials.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/core/WeakBind.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Canvas.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "foundation/Scripts/GUI/Widgets/GetPointBar.h"
#include "variant/Scripts/GUI/ActionGroupUI_Qv.h"
#include "variant/Scripts/GUI/BoosterCountDown_Qv.h"
#include "variant/Scripts/GUI/CoinBar_Qv.h"
#include "variant/Scripts/GUI/CountDownGroup_Qv.h"
#include "variant/Scripts/GUI/JetpackGUI_Qv.h"
#include "variant/Scripts/GUI/JumpUI_Qv.h"
#include "variant/Scripts/GUI/MoneyEarnedGroup_Qv.h"
#include "variant/Scripts/GUI/ShopButton_Qv.h"
#include "variant/Scripts/GUI/SkinOfferButton.h"
#include "variant/Scripts/GUI/TimeCounter_Qv.h"
#include "variant/Scripts/GUI/UITouchPanel_Qv.h"
#include "variant/Scripts/InGame/Map/ObjectActivator_Qv.h"

namespace content {
namespace {
using namespace engine;

constexpr TextStyle kHudText{32, TextAnchor::MiddleCenter};
constexpr Vector2 kBoosterSize{110.f, 140.f};
constexpr int kCollectMultiplier = 3;  // the video collect pays the waiting money three times over
constexpr float kJumpReload = 0.4f;    // seconds of the sweep after a jump

void BuildCoinBar(GameObject& root) {
    GameObject& go = Panel(root, "VariantCoinBar", {320.f, 80.f}, {0.f, 760.f});
    Picture(go, "Back", {320.f, 80.f});
    Image& icon = Picture(go, "CoinIcon", {60.f, 60.f}, {-120.f, 0.f}, Sprite("IconCoin", {60.f, 60.f}));
    auto& bar = go.AddComponent<variant::CoinBar_Qv>();
    bar.coinText = Label(go, "Money", {220.f, 60.f}, {40.f, 0.f}, kHudText);
    auto& fly = go.AddComponent<HjExtension::UI::GetPointBar>();
    // Flying coins are aimed at the bar's own icon, while the coin they are made from is a
    // separate prefab that must be registered before this lookup.
    fly.target = icon;
    fly.iconTemplate = Prefab::Find(kCoinIconPrefab);
    bar.getPoint = fly;
    // A one by one panel that serves only as a position. It hangs under the root and not under the
    // bar, so moving the bar leaves it where it is.
    bar.getCoinPosition = Panel(root, "CoinSpawn", {1.f, 1.f}).transform();
}

void BuildMoneyEarned(GameObject& root) {
    GameObject& go = Panel(root, "MoneyEarnedGroup", {300.f, 160.f}, {360.f, -420.f});
    auto& group = go.AddComponent<variant::MoneyEarnedGroup_Qv>();
    group.multiplier = kCollectMultiplier;
    group.totalMoneyText = Label(go, "Total", {300.f, 60.f}, {0.f, 40.f}, kHudText);
    Button& more = HudButton(go, "GetMoreButton", {0.f, -40.f});
    group.getMoreButton = more;
    // The caption is a child of the button, so it moves and hides with it.
    group.moreText = Label(more.gameObject(), "Caption", {120.f, 60.f}, {}, kHudText);
}

void BuildJumpUI(GameObject& root) {
    GameObject& go = Panel(root, "JumpUI", {140.f, 140.f}, {380.f, -700.f});
    auto& jump = go.AddComponent<variant::JumpUI_Qv>();
    jump.reloadTime = kJumpReload;
    jump.jumpText = Label(go, "Count", {100.f, 50.f}, {0.f, 80.f}, kHudText);
    Image& sweep = Picture(go, "Reload", {140.f, 140.f});
    // The radial fill lets the picture be drawn as a part of a circle; a plain image would show
    // whole throughout the reload.
    sweep.type = Image::Type::Filled;
    sweep.fillMethod = Image::FillMethod::Radial360;
    jump.reloadImage = sweep;
}

void BuildActionGroup(GameObject& root) {
    GameObject& go = Panel(root, "ActionGroup", {400.f, 300.f}, {300.f, -650.f});
    auto& actions = go.AddComponent<variant::ActionGroupUI_Qv>();
    // Both sets cover the same 400 by 300 area, so they would overlap if shown together.
    actions.flyGroup = &Panel(go, "FlyGroup", {400.f, 300.f});
    actions.normalGroup = &Panel(go, "NormalGroup", {400.f, 300.f});
    // The hint hangs under the root, so switching the action group's object off does not take the
    // hint with it.
    GameObject& hint = Panel(root, "CameraTutorial", {400.f, 80.f}, {0.f, -300.f});
    Label(hint, "Hint", {400.f, 80.f}, {}, kHudText).text = "Drag to look around";
    actions.cameraTutorial = hint.AddComponent<variant::ObjectActivator_Qv>();
}

// One count-down a booster, in a column down the left side; each shows only while its booster runs.
void BuildBoosterCountDowns(GameObject& root) {
    // The centre of the first count-down. Each one is 140 high with a gap of 10, so the column
    // runs 300, 150, 0, -150 and so on, in the order of the booster list.
    float y = 300.f;
    for (const auto& booster : AllVariantBoosters()) {
        // The booster's ID in the name tells the otherwise identical panels apart.
        GameObject& go = Panel(root, "BoosterCountDown_" + booster->ID, kBoosterSize, {-440.f, y});
        auto& widget = go.AddComponent<variant::BoosterCountDown_Qv>();
        widget.booster = booster;
        widget.avatar.emplace_back(&Picture(go, "Avatar", {90.f, 90.f}, {0.f, 20.f}));
        auto& countDown = go.AddComponent<variant::CountDownGroup_Qv>();
        countDown.timeText = Label(go, "Time", {110.f, 40.f}, {0.f, -50.f}, kHudText);
        Image& bar = Picture(go, "Bar", {110.f, 10.f}, {0.f, -70.f});
        // Filled lets the bar be drawn in part, as the remaining time needs; the fill method is
        // left at its default.
        bar.type = Image::Type::Filled;
        countDown.progressImage = bar;
        // The widget is given the count-down group and has no direct link to the time text or the
        // bar.
        widget.countDown = countDown;
        y -= kBoosterSize.y + 10.f;
    }
}

// The buttons of the variant's own screens: the skin screen, the jetpack offer and the skin offer.
void BuildScreenButtons(GameObject& root) {
    // The button shares the column's x of -440. Its lower edge is at 440 and the first
    // count-down's upper edge at 370, so a taller count-down or a higher start eats into that gap
    // of 70.
    GameObject& shop = Panel(root, "VariantShopButton", {120.f, 120.f}, {-440.f, 500.f});
    shop.AddComponent<Image>();
    auto& shopButton = shop.AddComponent<variant::ShopButton_Qv>();
    shopButton.button = shop.AddComponent<Button>();
    // The listener captures nothing, so it stays valid after this builder returns; it reaches the
    // controller at the moment of the click.
    HudButton(root, "JetpackButton", {440.f, 500.f}).onClick.AddListener([] {
        HjExtension::GUI::GUIController::Ins().Open<variant::JetpackGUI_Qv>();
    });
    // The component sits on the root, apart from its button, so hiding the button's object does
    // not switch the component off too.
    auto& offer = root.AddComponent<variant::SkinOfferButton>();
    offer.button = HudButton(root, "SkinOfferButton", {440.f, 360.f});
}

}  // namespace

// The variant's HUD over the borrowed play screen: its money bar, the house's waiting money, the jump
// count, the action sets, the boosters' count-downs, the way to its skin screen and jetpack offer.
void RegisterCurrencyGUI_QvPrefab() {
    RegisterPrefab("GUI/CurrencyGUI_Qv", [](GameObject& root) {
        // The returned screen is not kept, because the references wired here belong to the
        // widgets.
        ScreenTemplate::Build<variant::CurrencyGUI_Qv>(root, false);
        auto& canvas = *root.GetComponent<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = 1;  // over the play screen, under the popups
        // Covers x from 0 to 540 and y from -450 to 450, the right half of a 1080 wide screen. It
        // is created before the widgets so that those lying inside it, such as the skin offer
        // button at (440, 360), come later among the root's children and stay on top for touches.
        GameObject& touch = Panel(root, "TouchPanel", {540.f, 900.f}, {270.f, 0.f});
        touch.AddComponent<variant::UITouchPanel_Qv>();
        BuildCoinBar(root);
        BuildMoneyEarned(root);
        BuildJumpUI(root);
        BuildActionGroup(root);
        BuildBoosterCountDowns(root);
        BuildScreenButtons(root);
        GameObject& counter = Panel(root, "TimeCounter", {200.f, 80.f}, {0.f, 600.f});
        auto& timeCounter = counter.AddComponent<variant::TimeCounter_Qv>();
        timeCounter.text = Label(counter, "Time", {200.f, 80.f}, {}, kHudText);
        // Switched off once its text is wired, so the HUD starts without the counter and something
        // else has to show it.
        counter.SetActive(false);
        BuildVariantHudTutorials(root);
    });
}

}  // namespace content
