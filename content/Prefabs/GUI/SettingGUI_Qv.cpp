/*
 * Builds a settings popup whose home button calls straight into the screen component, while the
 * close button is only handed over in closeButtons for the screen to deal with.
 */
#include "variant/Scripts/GUI/SettingGUI_Qv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/core/WeakBind.h"

namespace content {

// The settings popup: the way home to the restart question, and its close button.
void RegisterSettingGUI_QvPrefab() {
    RegisterPrefab("GUI/SettingGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<variant::SettingGUI_Qv>(root, true, 0.25f);
        RaiseOverPlayScreens(root);
        PopupLabel(root, "Title", {0.f, 300.f}).text = "SETTINGS";
        engine::Button& home = HudButton(root, "HomeButton", {0.f, 0.f});
        // The listener is bound to this popup's own screen component, so the screen must exist
        // before the button is wired. Nothing else in the builder connects the home button to
        // ClickHome.
        home.onClick.AddListener(engine::WeakBind(&screen, &variant::SettingGUI_Qv::ClickHome));
        screen.closeButtons.emplace_back(&HudButton(root, "CloseButton", {0.f, -200.f}));
    });
}

}  // namespace content
