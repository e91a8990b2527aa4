/*
 * Registers a builder that raises the screen, adds a fixed title and stores both choices in the
 * screen component's fields.
 */
#include "variant/Scripts/GUI/RipGUI_Qv.h"

#include "content/Builders/HudButton.h"
#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/GUI/SmallPopups.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"

namespace content {

// The death screen: replay above, the video skip below.
void RegisterRipGUI_QvPrefab() {
    RegisterPrefab("GUI/RipGUI_Qv", [](engine::GameObject& root) {
        auto& screen = ScreenTemplate::Build<variant::RipGUI_Qv>(root, true, 0.25f);
        RaiseOverPlayScreens(root);
        PopupLabel(root, "Title", {0.f, 300.f}).text = "REST IN PEACE";
        // Nothing is added to closeButtons, so these two buttons are the ways out that this
        // builder provides.
        screen.replayButton = HudButton(root, "ReplayButton", {0.f, 0.f});
        screen.skipButton = HudButton(root, "SkipButton", {0.f, -200.f});
    });
}

}  // namespace content
