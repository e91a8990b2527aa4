/*
 * Registers a play screen whose builder fills the screen component's button fields, then has
 * shared builders add the move area, carrying controls, shield button and jump widgets. The order
 * inside it matters where a later step reads a field back, as the speed notice and the home
 * button's click do.
 */
#include "game/GUI/PlayGUI_Qv.h"

#include "content/Builders/BoosterButtons.h"
#include "content/Builders/HudButton.h"
#include "content/Builders/HudWidgets.h"
#include "content/Builders/ModeHud.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/core/WeakBind.h"

namespace content {

// The jump world's play screen, laid out as the lava world's; its home button is bound here.
void RegisterPlayGUI_QvPrefab() {
    RegisterPrefab("GUI/PlayGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<game::PlayGUI_Qv>(root, false);
        HudMoveArea(root);
        screen.pauseButton = HudButton(root, "PauseButton", {-440.f, 860.f});
        screen.modeButton = HudButton(root, "ModeButton", {440.f, 860.f});
        screen.shopButton = HudButton(root, "ShopButton", {-440.f, 640.f});
        screen.collectionButton = HudButton(root, "CollectionButton", {-440.f, 500.f});
        screen.rebirthButton = HudButton(root, "RebirthButton", {-440.f, 360.f});
        screen.speedUpButton = HudButton(root, "SpeedUpButton", {-440.f, 220.f});
        screen.refreshButton = HudButton(root, "RefreshButton", {440.f, 640.f});
        // The notice becomes part of the speed button's object, so that field has to be filled
        // first.
        screen.speedNoti = HudNotice(screen.speedUpButton->gameObject(), "SpeedNoti");
        const HudCarryControls carry = BuildHudCarryControls(root);
        screen.dropButton = carry.drop;
        screen.teleButton = carry.tele;
        // The home button is both kept in a field and bound here. The binding reads the field, so
        // it must follow the assignment above.
        engine::BindClick(screen.refreshButton, &screen, &game::PlayGUI_Qv::OnClickRefreshButton);
        BuildShieldButton(root);
        BuildJumpHudWidgets(root);
    });
}

}  // namespace content
