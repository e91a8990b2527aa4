/*
 * Assembles a play screen by making the buttons one at a time and storing them in the screen
 * component's fields, which is how the screen reaches them later. Parts that are not always
 * wanted, namely the notice marks, the slow toggle and the lava warning, are built hidden by the
 * helpers below and left for the screen to show. Shared builders add the move area, boosters,
 * carrying controls, lava widgets and day timer.
 */
#include "game/GUI/PlayGUIBrk_Qv.h"

#include "content/Builders/BoosterButtons.h"
#include "content/Builders/DayNightViews.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/HudWidgets.h"
#include "content/Builders/ModeHud.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Builders/UiKit.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/core/WeakBind.h"
#include "engine/ui/Image.h"
#include "foundation/Scripts/GUI/Widgets/ToggleButton.h"
#include "game/GUI/SlowButton_Qv.h"

namespace content {

namespace {

constexpr engine::TextAnchor kCentred = engine::TextAnchor::MiddleCenter;

// A small mark in the corner of `button`, hidden until the screen shows it.
engine::GameObject& NoticeMark(engine::Button& button, const char* name) {
    // At 36 square and centred on 50, 50, the mark spans 32 to 68 on both axes.
    engine::GameObject& go = Panel(button.gameObject(), name, {36.f, 36.f}, {50.f, 50.f});
    go.AddComponent<engine::Image>().color = {1.f, 0.2f, 0.2f, 1.f};
    go.SetActive(false);
    return go;
}

// Makes a button that also carries the toggle and the slow logic, and returns the whole object, so
// that showing or hiding it takes the title along.
engine::GameObject& SlowToggle(engine::GameObject& root) {
    engine::Button& button = HudButton(root, "SlowButton", {440.f, 220.f});
    engine::GameObject& go = button.gameObject();
    auto& toggle = go.AddComponent<HjExtension::GUI::ToggleButton>();
    engine::Text& title = Label(go, "Title", {200.f, 50.f}, {0.f, -80.f}, {28, kCentred, true});
    // One config holds both wordings, so a single label serves the on and the off state.
    toggle.configs.push_back({.TitleText = title, .DisableTitle = "SLOW OFF", .ActiveTitle = "SLOW ON"});
    // The slow logic is given the toggle it works with, so the toggle has to exist first.
    go.AddComponent<game::SlowButton_Qv>().toggle = toggle;
    go.SetActive(false);
    return go;
}

engine::Text& LavaWarning(engine::GameObject& root) {
    engine::Text& text = Label(root, "LavaWarningText", {900.f, 90.f}, {0.f, 700.f}, {52, kCentred, true});
    // The object is switched off, not the text emptied, so the screen must activate the object
    // before any wording can be seen.
    text.gameObject().SetActive(false);
    return text;
}

}  // namespace

// The lava world's play screen: settings and mode at the top, the shops and screens down the left,
// home on the right; daily rewards and pets bound here to their handlers; the lava line under the top
// row and the carrying controls at the bottom right.
void RegisterPlayGUIBrk_QvPrefab() {
    RegisterPrefab("GUI/PlayGUIBrk_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::PlayGUIBrk_Qv>(root, false);
        HudMoveArea(root);
        screen.pauseButton = HudButton(root, "PauseButton", {-440.f, 860.f});
        screen.modeButton = HudButton(root, "ModeButton", {440.f, 860.f});
        screen.shopButton = HudButton(root, "ShopButton", {-440.f, 640.f});
        screen.collectionButton = HudButton(root, "CollectionButton", {-440.f, 500.f});
        screen.rebirthButton = HudButton(root, "RebirthButton", {-440.f, 360.f});
        screen.speedUpButton = HudButton(root, "SpeedUpButton", {-440.f, 220.f});
        screen.refreshButton = HudButton(root, "RefreshButton", {440.f, 640.f});
        // The daily and pet buttons have no field on the screen; their clicks are tied to its
        // handlers here, and without that they would do nothing.
        HudButton(root, "DailyButton", {440.f, 500.f})
            .onClick.AddListener(engine::WeakBind(&screen, &game::PlayGUIBrk_Qv::ClickDaily));
        HudButton(root, "PetButton", {440.f, 360.f})
            .onClick.AddListener(engine::WeakBind(&screen, &game::PlayGUIBrk_Qv::ClickPet));
        BuildBoosterButtons(root);
        // The marks hang on buttons read back from the screen, so both buttons must be assigned
        // before this point.
        screen.speedNoti = NoticeMark(*screen.speedUpButton, "SpeedNoti");
        screen.rebirthNoti = NoticeMark(*screen.rebirthButton, "RebirthNoti");
        // Takes the fourth place of the right column, level with the speed button on the left:
        // 640, 500, 360, 220.
        screen.slowButton = SlowToggle(root);
        // The heights are passed explicitly here, then the two buttons the builder returns are
        // handed to the screen.
        const HudCarryControls carry = BuildHudCarryControls(root, -600.f, -760.f);
        screen.dropButton = carry.drop;
        screen.teleButton = carry.tele;
        screen.lavaWarningText = LavaWarning(root);
        BuildLavaHudWidgets(root);
        BuildDayNightTimer(root);
    });
}

}  // namespace content
