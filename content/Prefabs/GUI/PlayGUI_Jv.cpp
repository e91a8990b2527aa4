/*
 * Registers a play screen whose builder makes the buttons, stores them in the screen component's
 * fields and lets shared builders add the move area, the carrying controls and the roller widgets.
 * Most clicks are left to the screen, which holds the buttons; one is connected on the spot.
 */
#include "game/GUI/PlayGUI_Jv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/HudWidgets.h"
#include "content/Builders/ModeHud.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/core/WeakBind.h"

namespace content {

// The roller world's play screen, laid out as the lava world's with the roller shop in place of pets;
// its home button is bound here.
void RegisterPlayGUI_JvPrefab() {
    RegisterPrefab("GUI/PlayGUI_Jv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::PlayGUI_Jv>(root, false);
        HudMoveArea(root);
        screen.pauseButton = HudButton(root, "PauseButton", {-440.f, 860.f});
        screen.modeButton = HudButton(root, "ModeButton", {440.f, 860.f});
        screen.shopButton = HudButton(root, "ShopButton", {-440.f, 640.f});
        screen.collectionButton = HudButton(root, "CollectionButton", {-440.f, 500.f});
        screen.rebirthButton = HudButton(root, "RebirthButton", {-440.f, 360.f});
        screen.speedUpButton = HudButton(root, "SpeedUpButton", {-440.f, 220.f});
        // One step of 140 below the refresh button at 640, level with the collection button on the
        // left.
        screen.rollerButton = HudButton(root, "RollerButton", {440.f, 500.f});
        // Needs speedUpButton to be set already, as the notice is attached to that button's
        // object.
        screen.speedNoti = HudNotice(screen.speedUpButton->gameObject(), "SpeedNoti");
        const HudCarryControls carry = BuildHudCarryControls(root);
        screen.dropButton = carry.drop;
        screen.teleButton = carry.tele;
        // This is the home button. It is not stored on the screen, so the listener added here is
        // its link to OnClickRefreshButton.
        HudButton(root, "RefreshButton", {440.f, 640.f})
            .onClick.AddListener(engine::WeakBind(&screen, &game::PlayGUI_Jv::OnClickRefreshButton));
        BuildRollerHudWidgets(root);
    });
}

}  // namespace content
